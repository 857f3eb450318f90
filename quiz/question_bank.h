#pragma once
// The thirty questions: ten a level, each with its picture, its progress cell, its
// question text, four answers beside "A" to "D" and the letter of the right one.

#include "quiz/controls.h"

#include <array>
#include <string_view>

namespace quiz {

enum class Level : std::uint8_t { Simple = 1, Medium = 2, Hard = 3 };
inline constexpr int levelCount = 3;
inline constexpr std::array<Level, levelCount> allLevels = {Level::Simple, Level::Medium, Level::Hard};
constexpr int levelNumber(Level level) { return static_cast<int>(level); }

enum class Letter : std::uint8_t { A, B, C, D };
inline constexpr std::array<Letter, 4> allLetters = {Letter::A, Letter::B, Letter::C, Letter::D};

inline constexpr int questionsPerLevel = 10;

struct Question {
    std::u16string_view text;
    std::array<std::u16string_view, 4> answers;  // beside "A", "B", "C", "D"
    Letter key;
};

// Question `number` (1 to 10) of a level.
const Question& question(Level level, int number);

// Where a level and its questions show in the window.
constexpr Control levelOption(Level level) { return option(levelNumber(level)); }          // Option1..3
constexpr Control levelPicture(Level level) { return image(1 + levelNumber(level)); }      // Image2..4
constexpr Control questionPicture(Level level, int number)                                 // Image5..34
{
    return image(4 + questionsPerLevel * (levelNumber(level) - 1) + number);
}
constexpr Control progressCell(int number) { return label(5 + number); }                   // Label6..15
constexpr Control answerOption(Letter letter) { return option(4 + static_cast<int>(letter)); }  // Option4..7
inline constexpr Control questionLabel = Control::Label1;
constexpr Control answerLabel(Letter letter) { return label(2 + static_cast<int>(letter)); }   // Label2..5

}  // namespace quiz
