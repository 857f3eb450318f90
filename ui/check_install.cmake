# Installs the build into PREFIX and checks that each installed file is where a desktop finds it.
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed")
endif()
foreach(path bin/nuclear-quiz
             share/applications/nuclear-quiz.desktop
             share/icons/hicolor/32x32/apps/nuclear-quiz.png)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "${path} was not installed")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/nuclear-quiz.desktop entry)
foreach(line "Exec=nuclear-quiz" "Icon=nuclear-quiz")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
