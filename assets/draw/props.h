#pragma once
// The props the cartoon people hold or stand at (drawPerson puts them in their hands), also
// drawn on their own by the pictures.
//
// Drawn in the same hand as the people. Every coordinate is in picture pixels; "size" is the
// object's main length in pixels.

#include <QColor>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace art {

void drawPipeWrench(QPainter& p, QPointF grip, double length, double angleDeg = -60);
void drawPneumaticDrill(QPainter& p, QPointF bitTip, double height);
// facingLeft: the eyepiece leans to the left, toward a user standing on the left.
void drawMicroscope(QPainter& p, QPointF baseCentre, double height, bool facingLeft = false);
QPointF microscopeEyepiece(QPointF baseCentre, double height, bool facingLeft = false);
void drawTestTubeRack(QPainter& p, QPointF baseCentre, double width);
void drawPaintBrush(QPainter& p, QPointF grip, double length, double angleDeg, const QColor& paint);
void drawPaintTin(QPainter& p, QPointF baseCentre, double height, const QColor& paint);
void drawBriefcase(QPainter& p, QPointF handle, double width, const QColor& color = QColor(120, 70, 35));
void drawHammer(QPainter& p, QPointF grip, double length, double angleDeg = -90);
void drawClipboard(QPainter& p, QPointF centre, double height, double angleDeg = 0);
void drawPaper(QPainter& p, QPointF centre, double width, double height, double angleDeg = 0);
// A long sheet of drawing paper held open between two hands, its ends curling over.
void drawLongSheet(QPainter& p, QPointF leftHand, QPointF rightHand, double height);
void drawFolder(QPainter& p, QPointF centre, double height, double angleDeg, const QColor& color);
void drawFlask(QPainter& p, QPointF baseCentre, double height, const QColor& liquid = QColor(240, 110, 180));
// The extinguisher stands on baseCentre; its hose runs from the top to the nozzle tip.
void drawFireExtinguisher(QPainter& p, QPointF baseCentre, double height, QPointF nozzleTip);
void drawSack(QPainter& p, QPointF centre, double height, const QString& label = QStringLiteral("GRASS SEED"));
void drawLectern(QPainter& p, QPointF baseCentre, double height, bool microphone = true);
void drawSchoolDesk(QPainter& p, QPointF floorCentre, double width);
// The same desk seen from the side: lid sloping down toward the pupil; height is the lid's height.
void drawSchoolDeskSide(QPainter& p, QPointF floorCentre, double height, bool userOnLeft = true);
void drawOfficeDesk(QPainter& p, QPointF floorCentre, double width, bool computer = true);
// screenToLeft: the monitor is turned toward a user sitting on the left (false: to the right).
void drawOfficeDesk(QPainter& p, QPointF floorCentre, double width, bool computer, bool screenToLeft);
void drawPencil(QPainter& p, QPointF tip, double length, double angleDeg);

}  // namespace art
