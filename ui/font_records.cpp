#include "ui/font_records.h"

#include <QFontInfo>

namespace tarvelo {

namespace {
// The stored default, which no Linux desktop has.
const char* const OldDefaultFontName = "MS Sans Serif";
}  // namespace

QFont FontOfRecord(const TFontRecord& record, const QFont& desktop) {
  if (record.Name.isEmpty() || record.Name == OldDefaultFontName) return desktop;
  QFont font(record.Name);
  if (record.Size > 0) {
    font.setPointSize(record.Size);
  } else if (record.Height < 0) {
    font.setPixelSize(-record.Height);
  }
  font.setBold(record.Bold);
  font.setItalic(record.Italic);
  font.setUnderline(record.Underline);
  font.setStrikeOut(record.StrikeOut);
  return font;
}

TFontRecord RecordOfFont(const QFont& font, const TFontRecord& previous) {
  TFontRecord record = previous;
  record.Name = font.family();
  record.Size = QFontInfo(font).pointSize();
  // Heights are kept as negative pixel counts of the character height.
  record.Height = -QFontInfo(font).pixelSize();
  record.Bold = font.bold();
  record.Italic = font.italic();
  record.Underline = font.underline();
  record.StrikeOut = font.strikeOut();
  return record;
}

}  // namespace tarvelo
