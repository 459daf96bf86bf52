#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the copy exercise, drawn rather than shipped.

// A red exclamation mark on a transparent ground, 35 × 45: an error is pending.
QPixmap obrazekChyby();

// A green check mark, 18 × 18, for the OK button; Qt derives the grey disabled form.
QIcon ikonaOK();
