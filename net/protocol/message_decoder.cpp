/*
 * Turns one framed message from the peer into a typed received message, or into a refusal with one
 * reason. DecodeMessage first demands exactly one end byte, placed last. It then splits the token
 * from the fields and settles OK, SENDAGAIN, QUIT and unknown tokens before any field is counted.
 * For every other token, FieldCount gives the number of fields expected, and only a message with
 * that count reaches DecodeFields, which hands each token to its own decoder. This is why the
 * per-field decoders index fields directly. Each refusal names the token, and Shown keeps any
 * quoted field short and printable.
 */
#include "net/protocol/message_decoder.h"

#include "net/protocol/field_codecs.h"
#include "net/protocol/framing.h"
#include "net/protocol/loaded_game_decoder.h"

#include <algorithm>
#include <span>
#include <vector>

namespace tarvelo::protocol {

namespace {
using TFields = std::span<const std::string_view>;

// A field as a warning may show it: at most 24 bytes, those outside printable
// ASCII as \xNN.
std::string Shown(std::string_view field) {
  // Only the first 24 bytes are looked at, and the closing adds "..." when more were cut. A
  // 256-byte name therefore shows as 24 bytes followed by "...".
  std::string text = "\"";
  for (const unsigned char byte : field.substr(0, 24)) {
    if (byte >= 32 && byte < 127) {
      text += static_cast<char>(byte);
    } else {
      // Any other byte is split into its two hex digits. Byte 250 gives 250>>4 = 15 and 250&15 =
      // 10, so it shows as "\xFA"; byte 1 shows as "\x01".
      constexpr const char* digits = "0123456789ABCDEF";
      text += std::string("\\x") + digits[byte >> 4] + digits[byte & 15];
    }
  }
  return text + (field.size() > 24 ? "...\"" : "\"");
}

// Every malformed refusal starts with the token's name and ": ", as in "MELD: ...", and the tests
// compare this whole text.
TDecoded Refused(TTokenCode code, const std::string& what) {
  return TMessageRefusal{TMessageRefusal::Malformed, std::string(TokenName(code)) + ": " + what};
}

// Text a person typed or chose: every byte in 32..250 and at most maxBytes.
bool IsText(std::string_view field, size_t maxBytes) {
  // The range 32..250 is inclusive at both ends, so control bytes and bytes 251 to 255 fail. An
  // empty field passes, so a caller that needs a value checks emptiness itself.
  return field.size() <= maxBytes && std::ranges::all_of(field, [](const char c) {
           const auto byte = static_cast<unsigned char>(c);
           return byte >= 32 && byte <= 250;
         });
}

std::optional<CardId> ReadCardId(std::string_view field) {
  // ReadNumber bounds the id to 1..MaxWireCardId, while the refusal texts below write that range
  // out as 1..55.
  const std::optional<int> id = ReadNumber(field, 1, MaxWireCardId);
  if (!id) return std::nullopt;
  return static_cast<CardId>(*id);
}

template <typename TMessage>
TDecoded DecodeCardMove(TTokenCode code, TFields fields) {
  // fields[0] exists because DecodeMessage checked the count first. MELD, DISCARD and
  // DISCARDREDTHREE share this code and differ only in the message type built.
  const std::optional<CardId> card = ReadCardId(fields[0]);
  if (!card) return Refused(code, "the card id " + Shown(fields[0]) + " is not a number 1..55");
  return TReceivedMessage{TMessage{*card}};
}

TDecoded DecodeMeldWildcard(TFields fields) {
  const std::optional<CardId> card = ReadCardId(fields[0]);
  if (!card) return Refused(TTokenCode::MeldWildcard, "the card id " + Shown(fields[0]) + " is not a number 1..55");
  // The card is judged before the column, so a message bad in both fields reports only the card.
  const std::optional<int> column = ReadNumber(fields[1], 0, MaxColumn);
  if (!column) return Refused(TTokenCode::MeldWildcard, "the column " + Shown(fields[1]) + " is not a number 0..13");
  return TReceivedMessage{TMeldWildcardMessage{*card, *column}};
}

// Two bytes: the card's id and the column it left, each plus 32.
TDecoded DecodeTakeBack(TFields fields) {
  // Unlike the other card moves, this field holds byte codes rather than decimal text. For
  // example, ".&" is bytes 46 and 38, giving card 14 and column 6, and "W-" gives 55 and 13.
  const std::string_view field = fields[0];
  if (field.size() != 2) return Refused(TTokenCode::TakeBack, "the field " + Shown(field) + " is not two bytes");
  const std::optional<int> card = ReadByteCode(field[0], 1, MaxWireCardId);
  const std::optional<int> column = ReadByteCode(field[1], 0, MaxColumn);
  // Both bytes are read before either is judged, and the card is reported first. ".." has a valid
  // card 14 but column 14, so it fails on the column.
  if (!card) return Refused(TTokenCode::TakeBack, "the card byte of " + Shown(field) + " names no id 1..55");
  if (!column) return Refused(TTokenCode::TakeBack, "the column byte of " + Shown(field) + " names no column 0..13");
  return TReceivedMessage{TTakeBackMessage{static_cast<CardId>(*card), *column}};
}

// "0" or "1", the dealer's first draw, then the stock slot of each card as a
// byte of 32 + slot, every slot once.
TDecoded DecodeDeal(TFields fields) {
  const std::string_view field = fields[0];
  // The field is one byte for the first drawer plus one byte per card; a short one is refused as,
  // for example, "108 bytes, not 109".
  if (field.size() != 1 + MaxCards)
    return Refused(TTokenCode::Deal, std::to_string(field.size()) + " bytes, not " + std::to_string(1 + MaxCards));
  if (field[0] != '0' && field[0] != '1')
    return Refused(TTokenCode::Deal, "the first drawer " + Shown(field.substr(0, 1)) + " is neither 0 nor 1");
  TDealMessage deal;
  deal.DealerDrawsFirst = field[0] == '1';
  // taken records each slot already given. MaxCards bytes that each land on a different slot out
  // of MaxCards slots must cover every slot exactly once.
  std::array<bool, MaxCards> taken{};
  for (int card = 0; card < MaxCards; ++card) {
    // The range is checked before duplicates, so byte 31 or 32+108 is refused as having no slot.
    // The text counts cards from 1, so loop index 107 appears as "card 108".
    const std::optional<int> slot = ReadByteCode(field[1 + card], 0, MaxCards - 1);
    if (!slot) return Refused(TTokenCode::Deal, "card " + std::to_string(card + 1) + " has no stock slot 0..107");
    if (taken[*slot]) return Refused(TTokenCode::Deal, "stock slot " + std::to_string(*slot) + " is given twice");
    taken[*slot] = true;
    deal.SlotOfCard[card] = static_cast<std::uint8_t>(*slot);
  }
  return TReceivedMessage{deal};
}

TDecoded DecodeRules(TFields fields) {
  // ReadRuleFields gets the whole span, and any field of the wrong shape produces one shared
  // reason that does not say which field it was.
  const std::optional<TRuleSettings> rules = ReadRuleFields(fields);
  if (!rules) return Refused(TTokenCode::Rules, "a field is not the T or F, or the 1 or 2, its rule takes");
  return TReceivedMessage{TRulesMessage{*rules}};
}

// The length limit is npos, so only the bytes are judged, and an empty line is taken as an empty
// chat message.
TDecoded DecodeChat(TFields fields) {
  // Cutting the line to its length is the display's part, as it is the sender's.
  if (!IsText(fields[0], std::string::npos)) return Refused(TTokenCode::Chat, "the line holds a byte outside 32..250");
  return TReceivedMessage{TChatMessage{std::string(fields[0])}};
}

TDecoded DecodePlayerId(TFields fields) {
  // The name must be 1 to 255 bytes. The version may be empty; only its bytes and length are
  // checked here, not its value.
  if (fields[0].empty() || !IsText(fields[0], 255))
    return Refused(TTokenCode::PlayerId, "the name " + Shown(fields[0]) + " is not 1..255 bytes of 32..250");
  if (!IsText(fields[1], 255)) return Refused(TTokenCode::PlayerId, "the version " + Shown(fields[1]) + " is not text");
  return TReceivedMessage{TPlayerIdMessage{std::string(fields[0]), std::string(fields[1])}};
}

TDecoded DecodeLoadGame(TFields fields) {
  // ReadLoadedGame writes its own fault text, and the refusal passes it on behind the token's
  // name.
  TLoadedGameRead read = ReadLoadedGame(fields);
  if (!read.Game) return Refused(TTokenCode::LoadGame, read.Fault);
  return TReceivedMessage{std::move(*read.Game)};
}

// How many fields each token carries; nothing for a token without a decoder.
std::optional<size_t> FieldCount(TTokenCode code) {
  // This switch and DecodeFields must list the same tokens; a token counted here but missing there
  // falls to DecodeFields' default refusal. Tokens with a count of zero refuse any field, as in
  // "DRAWNEW: 1 fields, not 0".
  switch (code) {
    case TTokenCode::Chat:
    case TTokenCode::Deal:
    case TTokenCode::Meld:
    case TTokenCode::TakeBack:
    case TTokenCode::Discard:
    case TTokenCode::DiscardRedThree:
      return 1;
    case TTokenCode::PlayerId:
    case TTokenCode::MeldWildcard:
      return 2;
    case TTokenCode::Rules:
      // RULES carries one field per rule switch, which is 13 in the tests.
      return RuleSwitchCount;
    case TTokenCode::LoadGame:
      // A LOADGAME message missing a section is refused on its count before ReadLoadedGame ever
      // runs.
      return LoadedGameSections;
    case TTokenCode::DrawNew:
    case TTokenCode::DrawPileTop:
    case TTokenCode::DrawPileRest:
    case TTokenCode::UndoPile:
    case TTokenCode::PassDiscard:
    case TTokenCode::NewGame:
    case TTokenCode::HandOver:
      return 0;
    default:
      return std::nullopt;
  }
}

// The message of a token whose fields are counted right.
TDecoded DecodeFields(TTokenCode code, TFields fields) {
  // This is only reached with the count FieldCount asked for. Tokens without fields build their
  // message directly.
  switch (code) {
    case TTokenCode::Chat:
      return DecodeChat(fields);
    case TTokenCode::PlayerId:
      return DecodePlayerId(fields);
    case TTokenCode::Deal:
      return DecodeDeal(fields);
    case TTokenCode::Rules:
      return DecodeRules(fields);
    case TTokenCode::Meld:
      return DecodeCardMove<TMeldMessage>(code, fields);
    case TTokenCode::Discard:
      return DecodeCardMove<TDiscardMessage>(code, fields);
    case TTokenCode::DiscardRedThree:
      return DecodeCardMove<TDiscardRedThreeMessage>(code, fields);
    case TTokenCode::MeldWildcard:
      return DecodeMeldWildcard(fields);
    case TTokenCode::TakeBack:
      return DecodeTakeBack(fields);
    case TTokenCode::LoadGame:
      return DecodeLoadGame(fields);
    case TTokenCode::DrawNew:
      return TReceivedMessage{TDrawNewMessage{}};
    case TTokenCode::DrawPileTop:
      return TReceivedMessage{TDrawPileTopMessage{}};
    case TTokenCode::DrawPileRest:
      return TReceivedMessage{TDrawPileRestMessage{}};
    case TTokenCode::UndoPile:
      return TReceivedMessage{TUndoPileMessage{}};
    case TTokenCode::PassDiscard:
      return TReceivedMessage{TPassDiscardMessage{}};
    case TTokenCode::NewGame:
      return TReceivedMessage{TNewGameMessage{}};
    case TTokenCode::HandOver:
      return TReceivedMessage{THandOverMessage{}};
    default:
      return Refused(code, "no message of ours has this token");
  }
}
}  // namespace

TDecoded DecodeMessage(std::string_view message) {
  // This rejects an empty string, a message with no end byte, and two messages joined together,
  // all with "not one whole message".
  if (message.empty() || message.back() != MessageEnd || message.find(MessageEnd) != message.size() - 1)
    return TMessageRefusal{TMessageRefusal::Malformed, "not one whole message"};
  const TMessageParts parts = SplitMessage(message);
  const TTokenCode code = TokenCode(parts.Token);
  // These tokens are settled before any field count. OK and SENDAGAIN are taken whatever fields
  // they hold, and QUIT keeps its first field, or an empty string, and ignores the rest.
  switch (code) {
    case TTokenCode::Ok:
    case TTokenCode::SendAgain:
      return TReceivedMessage{TIgnoredMessage{code}};
    case TTokenCode::Quit:
      return TReceivedMessage{TQuitMessage{parts.Fields.empty() ? std::string() : std::string(parts.Fields.front())}};
    case TTokenCode::Unknown:
      // Only an unknown token is refused as UnknownToken; every other refusal is Malformed. The
      // tests show that lower-case "meld" counts as unknown.
      return TMessageRefusal{TMessageRefusal::UnknownToken, "unknown token " + Shown(parts.Token)};
    default:
      break;
  }
  const std::optional<size_t> wanted = FieldCount(code);
  if (!wanted) return Refused(code, "no message of ours has this token");
  // The fields are copied into a vector so an empty field can be added below.
  std::vector<std::string_view> fields = parts.Fields;
  // One empty field has the same bytes as none.
  if (fields.empty() && *wanted == 1) fields.emplace_back();
  // After the padding, "MELD" with nothing after its separator has one empty field and fails on
  // the card id. A trailing separator after "45" gives two fields and fails here with "2 fields,
  // not 1".
  if (fields.size() != *wanted)
    return Refused(code, std::to_string(fields.size()) + " fields, not " + std::to_string(*wanted));
  return DecodeFields(code, fields);
}

}  // namespace tarvelo::protocol
