#pragma once

#include <QPixmap>

// Icon resource `resId` at 32 x 32 pixels; a null pixmap when there is none.
QPixmap programmsymbol(int resId);
