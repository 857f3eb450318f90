/*
 * Holds each level's grade bands and grades a count by walking that level's bands lowest first,
 * keeping the last band whose threshold the count reaches.
 */
#include "quiz/grading.h"

namespace quiz {

namespace {

constexpr GradeBand simpleBands[] = {{0, 2}, {8, 3}};
constexpr GradeBand mediumBands[] = {{0, 2}, {5, 3}, {8, 4}};
constexpr GradeBand hardBands[] = {{0, 2}, {4, 3}, {7, 4}, {9, 5}};

}  // namespace

std::span<const GradeBand> gradeBands(Level level)
{
    switch (level) {
    case Level::Simple: return simpleBands;
    case Level::Medium: return mediumBands;
    case Level::Hard: return hardBands;
    }
    return {};
}

int gradeFor(Level level, int rightAnswers)
{
    const auto bands = gradeBands(level);
    int grade = bands.front().grade;
    // Example: on the medium level 6 right answers pass the 0 and 5 bands but not the 8 band,
    // giving a 3; a negative count keeps the first band's 2.
    for (const GradeBand& band : bands)
        if (rightAnswers >= band.fewestRight)
            grade = band.grade;
    return grade;
}

}  // namespace quiz
