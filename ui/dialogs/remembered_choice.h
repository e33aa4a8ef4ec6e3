#pragma once

#include <QComboBox>

#include <algorithm>

// A remembered index shown in its list; one edited by hand, or left from a
// longer list, falls on the nearest choice there is.
inline void showChoice(QComboBox* box, int index)
{
    box->setCurrentIndex(std::clamp(index, 0, std::max(0, box->count() - 1)));
}
