// Dialog units.
//
// Positions and sizes in dialog templates are in dialog units: a quarter of
// the average character width and an eighth of the character height of the
// dialog's font. The layer renders every font with DejaVu Sans and uses one
// metric for all font names: 6 x 13 pixels per 4 x 8 dialog units at 8
// points (the classic metric of an 8-point sans-serif dialog font at
// 96 dots per inch), scaled linearly with the point size. A template without
// a font uses 8 points.
#pragma once

#include "winlayer/win_types.h"

struct DialogBaseUnits {
    int x;  // pixels per 4 horizontal dialog units
    int y;  // pixels per 8 vertical dialog units
};

DialogBaseUnits BaseUnitsForFont(const char* fontName, int pointSize);
// a * b / c rounded to the nearest whole number; -1 when c is 0.
int MulDiv(int a, int b, int c);
