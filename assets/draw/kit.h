#pragma once
// The drawing kit shared by every picture of the quiz, so that the whole set is drawn by one hand.

#include <QColor>
#include <QFont>
#include <QPainter>

namespace art {

// Loads the picture fonts from their files; prints what is missing and returns false.
bool loadFonts();

// The faces of the set: a bold serif for bubbles and titles, a sans for formulas and labels.
QFont serif(int pixelSize, bool bold = true, bool italic = false);
QFont sans(int pixelSize, bool bold = true);
QFont sansNarrow(int pixelSize);
// Greek letters (ν, α, β, γ) are not in the ParaType faces; these faces carry them.
QFont greekSerif(int pixelSize);
QFont greekSans(int pixelSize);

}  // namespace art
