/*
 * Holds every setting key the program knows, with its kind and default, and matches stored paths
 * against them. A key's path is a pattern: '#' stands for a decimal number in the key's
 * First..Last range, with a negative Last leaving the range open. '{level}' and '{event}' stand
 * for one of a fixed list of names, and any other brace word stands for a font section.
 * SettingKeys assembles the full list once, with the rule switches placed between the two tables.
 * FindSettingKey returns the first key whose pattern matches a path, ignoring case, and
 * SettingPaths expands a pattern into every concrete path it covers.
 */
#include "store/setting_keys.h"

#include "engine/rules.h"

#include <iterator>
#include <vector>

namespace tarvelo {

namespace {

// Integer and boolean defaults live in Number and string defaults in Text; the field a kind
// doesn't use stays 0 or empty.
constexpr TSettingKey Int(std::string_view path, int defaultValue) {
  return {path, TSettingKind::Integer, defaultValue, {}};
}
constexpr TSettingKey Bool(std::string_view path, bool defaultValue) {
  // A boolean default is kept as 1 or 0 in Number; Default() turns it back into a bool.
  return {path, TSettingKind::Boolean, defaultValue ? 1 : 0, {}};
}
constexpr TSettingKey Text(std::string_view path, std::string_view defaultValue) {
  return {path, TSettingKind::String, 0, defaultValue};
}
// These overloads turn the typed Setting entries into keys of the matching kind, carrying over
// their path and default.
constexpr TSettingKey Key(TIntSetting s) { return Int(s.Path, s.Default); }
constexpr TSettingKey Key(TBoolSetting s) { return Bool(s.Path, s.Default); }
constexpr TSettingKey Key(TTextSetting s) { return Text(s.Path, s.Default); }

// Colours are 0x00BBGGRR.
constexpr TSettingKey kKeys[] = {
    Int("Settings\\Version", 0),  // the settings generation; see MigrateSettings
    Key(Setting::BackgroundColor),
    Key(Setting::MouseOptions),
    Key(Setting::SelectPlayerOnStartup),
    Key(Setting::Sound),
    Key(Setting::Delay),
    Key(Setting::AutoSave),
    Key(Setting::Music),
    Key(Setting::MusicType),
    Key(Setting::MusicFile),
    Key(Setting::MusicDir).DefaultByCaller(),
    Key(Setting::ShowStatusbar),
    Key(Setting::Level),
    Key(Setting::Aggression),
    Key(Setting::MasterTime),
    Key(Setting::CardMovement),
    Key(Setting::CardSpeed),
    Key(Setting::ShowHighscores),
    Key(Setting::ShowTurns),
    Key(Setting::Resolution).DefaultByCaller(),
    Int("Cardback\\Type#", 0).Numbered(0, 1),
    Int("Cardback\\Color0", 0x000080),
    Int("Cardback\\Color1", 0x004080),
    Int("Cardback\\Pattern#", 0).Numbered(0, 1),
    Text("Cardback\\Filename#", "").Numbered(0, 1),
    // Empty: the event's built-in files; "<none>": no sound.
    Text("Sound\\{event}#", "").Numbered(1, 3),
    Text("Player Names\\PlayerName#", "").Numbered(1, -1),
    Int("{level}\\Score#", 0).Numbered(1, 10),
    Text("{level}\\Name#", "").Numbered(1, 10),
    Text("{level}\\Date#", "").Numbered(1, 10),
    Int("{level}Match\\Score#", 0).Numbered(1, 10),
    Text("{level}Match\\Name#", "").Numbered(1, 10),
    Text("{level}Match\\Date#", "").Numbered(1, 10),
    Text("MatchHistory\\Match#", "").Numbered(0, 99),  // newest at 0
    Key(Setting::ChatOnTop),
    Int("{font}\\Font.Color", 0),
    Int("{font}\\Font.Height", -11),
    Text("{font}\\Font.Name", "MS Sans Serif"),
    Int("{font}\\Font.Pitch", 0),
    Int("{font}\\Font.Size", 8),
    Bool("{font}\\Font.Bold", false),
    Bool("{font}\\Font.Italic", false),
    Bool("{font}\\Font.Underline", false),
    Bool("{font}\\Font.StrikeOut", false),
};

// The rule switches come between the fonts and the rest.
constexpr TSettingKey kKeysAfterRules[] = {
    Key(Setting::Username).DefaultByCaller(),
    Key(Setting::GameType),
    Key(Setting::Server),
    Key(Setting::Port),
    Key(Setting::PrivateLobbyRoom),
    Key(Setting::LobbyBackgroundColor).DefaultByCaller(),
    Text("Network\\ProxyServer", ""),
    Text("Network\\ProxyPort", ""),
    Text("Network\\ProxyUser", ""),
    Text("Network\\ProxyPass", ""),  // moved to a file of the user's own at the first read
    Text("Network\\WebBase", "").DefaultByCaller(),  // the address the program was built with
    Int("Chat\\Left", 0).DefaultByCaller(),  // the main window's left
    Int("Chat\\Top", 0).DefaultByCaller(),   // the main window's top
    Int("Chat\\Height", 108),
    Int("Chat\\Width", 429),
};

// Any placeholder other than {level} and {event} falls through to the font sections, so a new kind
// of placeholder needs its own branch here.
std::span<const std::string_view> NamesOf(std::string_view placeholder) {
  if (placeholder == "{level}") return kLevelNames;
  if (placeholder == "{event}") return kSoundEventNames;
  return kFontSections;
}

// Exactly text.size() bytes are read, since a string_view need not end in a zero byte.
QString Latin1(std::string_view text) { return QLatin1String(text.data(), static_cast<qsizetype>(text.size())); }

// Letters are compared after case folding, so stored paths match their pattern in any case.
bool SameLetter(char patternChar, QChar pathChar) {
  return QChar::fromLatin1(patternChar).toCaseFolded() == pathChar.toCaseFolded();
}

// The length check comes first, so the loop never indexes past the end of path.
bool StartsWith(QStringView path, std::string_view name) {
  if (path.size() < static_cast<qsizetype>(name.size())) return false;
  for (size_t i = 0; i < name.size(); ++i)
    if (!SameLetter(name[i], path[i])) return false;
  return true;
}

// A number as the program writes it: decimal digits without leading zeros.
bool TakeNumber(QStringView& path, int first, int last) {
  // At most nine digits are taken, which keeps toInt within int. Only ASCII digits count, because
  // isDigit also accepts digits of other scripts. For "Score12x" the number read is 12.
  qsizetype digits = 0;
  while (digits < path.size() && digits < 9 && path[digits].isDigit() && path[digits].unicode() < 128) ++digits;
  // "05" is rejected for its leading zero, while a lone "0" passes.
  if (digits == 0 || (digits > 1 && path[0] == u'0')) return false;
  const int number = path.first(digits).toInt();
  // The path is advanced even when the number is out of range; the caller gives up on false
  // anyway.
  path = path.sliced(digits);
  // For a key with First 0 and Last 99, "100" fails here, and for a negative Last any number from
  // First up passes.
  return number >= first && (last < 0 || number <= last);
}

// Each name of a brace placeholder that prefixes the path is tried in turn against the rest of the
// pattern. When one fails, the next is tried, so a name that is a prefix of another does not block
// the longer one.
bool Matches(std::string_view pattern, QStringView path, const TSettingKey& key) {
  while (!pattern.empty()) {
    if (pattern.front() == '#') {
      if (!TakeNumber(path, key.First, key.Last)) return false;
      pattern.remove_prefix(1);
    } else if (pattern.front() == '{') {
      const size_t end = pattern.find('}') + 1;
      for (std::string_view name : NamesOf(pattern.substr(0, end))) {
        if (!StartsWith(path, name)) continue;
        if (Matches(pattern.substr(end), path.sliced(static_cast<qsizetype>(name.size())), key)) return true;
      }
      return false;
    } else {
      if (path.isEmpty() || !SameLetter(pattern.front(), path.front())) return false;
      pattern.remove_prefix(1);
      path = path.sliced(1);
    }
  }
  // The whole path must be used up: text after the pattern's end fails the match.
  return path.isEmpty();
}

}  // namespace

// Integer keys give an int and boolean keys a bool; the String case leaves the switch and returns
// Text as a QString.
QVariant TSettingKey::Default() const {
  switch (Kind) {
    case TSettingKind::Integer:
      return Number;
    case TSettingKind::Boolean:
      return Number != 0;
    case TSettingKind::String:
      break;
  }
  return Latin1(Text);
}

std::span<const TSettingKey> SettingKeys() {
  // The list is built once, at the first call, as a function-local static. The order is kKeys,
  // then one key per rule switch, then kKeysAfterRules.
  static const std::vector<TSettingKey> keys = [] {
    std::vector<TSettingKey> all(std::begin(kKeys), std::end(kKeys));
    for (const TRuleSwitch& s : RuleSwitches)
      all.push_back(s.Flag ? Bool(s.Key, RuleDefault(s) != 0) : Int(s.Key, RuleDefault(s)));
    all.insert(all.end(), std::begin(kKeysAfterRules), std::end(kKeysAfterRules));
    return all;
  }();
  return keys;
}

// The search is linear and the first match wins, so where patterns overlap the order in
// SettingKeys decides. The pointer refers into the static list and stays valid.
const TSettingKey* FindSettingKey(const QString& path) {
  for (const TSettingKey& key : SettingKeys())
    if (Matches(key.Path, path, key)) return &key;
  return nullptr;
}

// The paths are built as a product, piece by piece, starting from one empty string. For a key with
// First 0 and Last 1 on "Cardback\\Type#", the result is "Cardback\\Type0" and "Cardback\\Type1".
// openLast bounds a '#' whose Last is negative.
QStringList SettingPaths(const TSettingKey& key, int openLast) {
  QStringList paths{QString()};
  std::string_view pattern = key.Path;
  while (!pattern.empty()) {
    QStringList choices;
    size_t length = 1;
    if (pattern.front() == '#') {
      // When the upper bound is below First there are no choices, and the product, and with it the
      // result, becomes empty.
      for (int n = key.First; n <= (key.Last < 0 ? openLast : key.Last); ++n) choices << QString::number(n);
    } else if (pattern.front() == '{') {
      length = pattern.find('}') + 1;
      for (std::string_view name : NamesOf(pattern.substr(0, length))) choices << Latin1(name);
    } else {
      // A literal piece runs up to the next '#' or '{'; when there is none, npos is clamped to the
      // rest of the pattern.
      length = std::min(pattern.find_first_of("#{"), pattern.size());
      choices << Latin1(pattern.substr(0, length));
    }
    QStringList longer;
    for (const QString& head : paths)
      for (const QString& choice : choices) longer << head + choice;
    paths = longer;
    pattern.remove_prefix(length);
  }
  return paths;
}

}  // namespace tarvelo
