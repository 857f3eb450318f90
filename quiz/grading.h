#pragma once
// The grade bands of each level: how many right answers earn which school grade.

#include "quiz/question_bank.h"

#include <span>

namespace quiz {

struct GradeBand {
    int fewestRight;  // the band runs from here up to the next band's fewestRight - 1
    int grade;
};

// The bands of a level, lowest first; the first band also takes every lower count.
std::span<const GradeBand> gradeBands(Level level);

// The grade that `rightAnswers` earns on `level`.
int gradeFor(Level level, int rightAnswers);

inline constexpr int lowestGrade = 2;
inline constexpr int highestGrade = 5;
// The picture that announces a grade: Image35 for a 2 up to Image38 for a 5.
constexpr Control gradePicture(int grade) { return image(33 + grade); }
inline constexpr Control endPicture = Control::Image39;

}  // namespace quiz
