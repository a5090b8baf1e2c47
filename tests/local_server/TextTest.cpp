#include "Logic/messages/AccountMessages.h"
#include "Logic/messages/AllianceMessages.h"
#include "Logic/messages/ChatMessages.h"
#include "Logic/messages/EquipmentMessages.h"
#include "local_server/ServerFixture.h"

namespace {

constexpr const char* kBadName = "TID_SERVER_BAD_NAME";
constexpr const char* kBadText = "TID_SERVER_BAD_TEXT";

/// Bytes that are not UTF-8, each after a start that would pass.
const std::vector<std::string> kBroken{
    "Ada\xed\xa0\x80",     // a lone high surrogate
    "Ada\xed\xbf\xbf",     // a lone low surrogate
    "Ada\xc0\xaf",         // '/' in two bytes
    "Ada\xe0\x80\xaf",     // '/' in three
    "Ada\xf0\x80\x80\xaf", // '/' in four
    "Ada\xf4\x90\x80\x80", // beyond the last code point
    "Ada\xff\xfe",
    "Ada\x80",
    "Ad\xc3", // cut short
};

/// Text that shows as nothing, though it holds no blank of ASCII.
const std::vector<std::string> kBlank{
    "\u00a0\u00a0",
    "\u200b",
    "\u2003\u2009\u200a",
    "\u3000",
    "\ufeff\u2060",
    "\u1680",
    "\u202f\u205f",
    "\u200c\u200d",
    // Marks of direction, embeddings, overrides and isolates.
    "\u200e\u200f",
    "\u202a\u202b\u202c",
    "\u202d\u202e",
    "\u2066\u2067\u2068\u2069",
    "\u061c",
    // A soft hyphen, the grapheme joiner, the invisible operators and the variation selectors, the later ones too.
    "\u00ad",
    "\u034f",
    "\u2061\u2062\u2063\u2064",
    "\ufe00\ufe0f",
    "\U000E0100\U000E01EF",
    "\u180b",
    // The fillers of Hangul and the blank of braille, which fonts draw as nothing.
    "\u3164",
    "\uffa0",
    "\u115f\u1160",
    "\u2800\u2800",
    // Tags, as a flag's sequence holds them, with nothing to follow.
    "\U000E0001",
    "\U000E0067\U000E0062\U000E007F",
};

class ServerText : public ServerFixture {
protected:
    ServerText() {
        LogicAllianceHeader header;
        header.m_allianceName = "Adé Nova";
        EXPECT_EQ(Ask(Cy, LogicMessageCreateAlliance(header, "Hello", AllianceJoinType::OpenToAll, 0, 0, {})), kDone);
    }

    static LogicMessageCreateAlliance Founding(const std::string& name, const std::string& description) {
        LogicAllianceHeader header;
        header.m_allianceName = name;
        return {header, description, AllianceJoinType::OpenToAll, 0, 0, {}};
    }

    std::vector<LogicAllianceHeader> Search(const std::string& term) {
        LogicMessageSearchForAlliance search;
        search.SearchTerm = term;
        Ask(Ada, search);
        return Ada.Expect<LogicMessageAlliancesSearchResponse>().SearchResults;
    }

    ProtocolPlayer Ada = Join("Ada", Progress::Veteran);
    /// The leader of a corporation.
    ProtocolPlayer Cy = Join("Cy", Progress::Veteran);
};

TEST_F(ServerText, BrokenUtf8IsRefusedEverywhereAndBlankTextWhereverBlanksAre) {
    struct Field {
        const char* Name;
        std::function<std::string(const std::string&)> Send;
        std::string IfBroken;
        /// Nothing where blank text is allowed.
        std::optional<std::string> IfBlank;
    };
    const std::vector<Field> fields{
        {"player name",
         [&](const std::string& text) {
             return Ask<LogicMessageChangePlayerNameAndPortrait>(Ada, text, uint8_t{1}, uint8_t{2}, uint8_t{3});
         },
         kBadName, kBadName},
        {"turret name",
         [&](const std::string& text) { return Ask<LogicMessageSetCustomTurretName>(Ada, text, 0, -1, -1); }, kBadName,
         kBadName},
        {"corporation name", [&](const std::string& text) { return Ask(Ada, Founding(text, "Hello")); }, kBadName,
         kBadName},
        {"corporation description", [&](const std::string& text) { return Ask(Ada, Founding("Nova", text)); }, kBadText,
         std::nullopt},
        {"new description",
         [&](const std::string& text) {
             LogicMessageEditAlliance edit;
             edit.NewDescription = text;
             return Ask(Cy, edit);
         },
         kBadText, std::nullopt},
        {"chat line", [&](const std::string& text) { return Ask<LogicMessageSendAllianceChatLine>(Cy, text); },
         kBadText, kBadText},
        {"game services id",
         [&](const std::string& text) { return Ask<LogicMessageBindGooglePlayId>(Ada, text, "Ada", ""); }, kRefused,
         std::nullopt},
    };
    for (const Field& field : fields) {
        SCOPED_TRACE(field.Name);
        for (const std::string& text : kBroken) {
            EXPECT_EQ(field.Send(text), field.IfBroken) << testing::PrintToString(text);
        }
        for (const std::string& text : field.IfBlank ? kBlank : std::vector<std::string>{}) {
            EXPECT_EQ(field.Send(text), *field.IfBlank) << testing::PrintToString(text);
        }
    }
    EXPECT_EQ(Ask<LogicMessageChangePlayerNameAndPortrait>(Ada, "Zoë\u00a0Z", uint8_t{1}, uint8_t{2}, uint8_t{3}),
              kDone);
    EXPECT_EQ(Ask<LogicMessageSendAllianceChatLine>(Cy, "\u3000Zoë\u00a0!"), kDone);
    // Among visible characters, those without a glyph of their own are welcome.
    EXPECT_EQ(Ask<LogicMessageChangePlayerNameAndPortrait>(Ada, "\u200fZo\u00ade", uint8_t{1}, uint8_t{2}, uint8_t{3}),
              kDone);
    EXPECT_EQ(Ask<LogicMessageSendAllianceChatLine>(Cy, "\u2764\ufe0f\u2800"), kDone);

    // A new account with such a name gets a name of the game's, and a search for broken text finds nothing.
    for (const auto& texts : {kBroken, kBlank}) {
        for (const std::string& text : texts) {
            SCOPED_TRACE(testing::PrintToString(text));
            ProtocolPlayer newcomer(Server);
            auto request = WithCurrentRules<LogicMessageRequestNewAccount>();
            request.requestedName = text;
            newcomer.Send(request);
            newcomer.Expect<LogicMessageFullPlayerUpdate>();
            EXPECT_EQ(newcomer.Player().Name, Tables().m_lstPlayerDefaultNamesData[0].Name);
        }
    }
    for (const std::string& text : kBroken) {
        EXPECT_THAT(Search(text), testing::IsEmpty()) << testing::PrintToString(text);
    }
    EXPECT_THAT(Search("adé"), testing::SizeIs(1));
}

} // namespace
