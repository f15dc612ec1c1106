#pragma once

#include "store/font_record.h"

#include <QFont>

namespace tarvelo {

// The font a stored record names. Nothing stored yet, or the stored default of
// older settings (a font of another system), gives `desktop`: the desktop's font.
QFont FontOfRecord(const TFontRecord& record, const QFont& desktop);

// `font` as a record to store; what a font does not carry (its colour and
// pitch) is kept from `previous`.
TFontRecord RecordOfFont(const QFont& font, const TFontRecord& previous = {});

}  // namespace tarvelo
