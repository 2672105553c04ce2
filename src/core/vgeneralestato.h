// State shared by the plotting tools and their transformation dialogs
// beyond the core's own: the symmetry, the roto-translation and the linear
// transformation of a curve, and the options of the parametric, polar,
// surface and space-curve tools. Everything starts at 0, false or empty.
#pragma once

#include <array>
#include <cstdint>

// Symmetry (the symmetry dialog): the centre, or the abscissa or ordinate
// of the axis, in units of the axes (x -10..10, y -5..5).
extern std::int8_t symmetryCentreX;
extern std::int8_t symmetryCentreY;
// The saved symmetric picture is complete and still valid.
extern bool symmetryImageReady;

// Roto-translation (the roto-translation dialog): the new origin O' in
// grid units (-5..5), the angle in whole degrees (0..359, counter-
// clockwise) and whether the new axes are drawn.
extern std::int8_t rotoOriginX;
extern std::int8_t rotoOriginY;
extern int rotoAngle;
extern bool rotoNewAxes;
// The function changed since the last roto-translated image.
extern bool rotoGraphChanged;
extern bool rotoImageReady;

// Linear transformation x' = a + b x + c y, y' = a' + b' x + c' y: the
// values of a, b, c, a', b', c' (their texts are affineCoefTexts), whether
// the images of the axes and of the grid are drawn, and whether the saved
// picture is valid.
extern std::array<float, 6> affineCoefValues;
extern bool affineNewAxes;
extern bool affineGrid;
extern bool affineImageReady;

// Options of the parametric, polar, surface and space-curve tools: draw
// the axes; the number d of samples per unit of the curve dialogs (1..100).
extern bool showAxes;
extern int divisionCount;

// Every variable above back to its start value (one of resetSharedState's).
void resetTransformationState();
