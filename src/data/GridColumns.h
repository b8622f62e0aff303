#pragma once

#include "data/RecordTable.h"

#include <QFontMetrics>
#include <QList>

// The widest text of each column of a table among its first rows, the header and the records that
// a loaded grid shows first, and its last row, whose record number is the longest. It weighs about
// `cells` texts however many rows and columns the table has, and at least the header row.
QList<int> widestTexts(const RecordTable &table, const QFontMetrics &metrics, int cells = 50000);
