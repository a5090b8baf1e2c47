/*
 * Tests how XML templates become nodes with components, using components registered here whose
 * fields cover many kinds of value. The fixture defines a theme and a button template for each
 * test; the tests show XML, often drawing on these, and read back fields, placement and
 * references. Others cover operations bound by name, cloning, error messages and clips that drive
 * fields over time. Picked serves as a log: Pick adds its index and Flip adds -1.
 */
#include <gmock/gmock.h>

#include "engine/scene/templates/TemplateLibrary.h"
#include "support/engine/Driver.h"
#include "support/engine/Near.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

enum class Rarity { Common, VeryRare };
ENGINE_ENUM(Rarity, Common, VeryRare)

class CardBase : public Component {
public:
    int Cost = 0;
    std::vector<int> Picked;

    void Pick(int index) { Picked.push_back(index); }
};
ENGINE_COMPONENT(CardBase, Cost, Pick);

// Inherits the registered Cost and Pick, so XML can use both on a Card as if they were its own.
class Card : public CardBase {
public:
    Handle<Text> Title;
    Handle<Node> Outsider;
    std::vector<Handle<Node>> Stars;
    std::vector<Vec2> Spots;
    engine::Color Accent;
    Rarity Kind = Rarity::Common;
    Template Sparkle;
    float Glow = 0;

    void Flip() { Picked.push_back(-1); }
};
ENGINE_COMPONENT(Card, Title, Outsider, Stars, Spots, Accent, Kind, Sparkle, Glow, Flip);

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        // Styles build on one another: title takes size 50 and bold from big and adds gold. The
        // style called Text serves texts that name no style, and gold/0.5 is gold at half alpha.
        Define("theme", R"(<Theme>
            <Color name="gold" value="#ffc000"/>
            <Style name="Text" fontSize="30"/>
            <Style name="big" fontSize="50" bold="true"/>
            <Style name="title" style="big" color="gold"/>
            <Style name="panel" Image.color="gold/0.5" size="300 100"/>
        </Theme>)");
        Define("test/Button", R"(<Button style="panel"><Text id="label" value="OK"/><Node id="slot"/></Button>)");
    }
    // Clears the resolver that a test may have set, so that it does not carry over into the next
    // one.
    ~TemplateTest() override { SetTextResolver({}); }

    static void Define(const std::string& path, std::string xml) {
        Scene::Current().Templates().Define(path, std::move(xml));
    }

    Driver driver;
};

TEST_F(TemplateTest, ReadsFieldsStylesAndOverrides) {
    SetTextResolver([](const std::string& key) { return key == "TID_BUY" ? "Buy" : ""; });
    // An attribute beats the style whatever their order: a keeps fontSize 40 although title,
    // written after it, brings 50. On the Include, width replaces panel's 300 and leaves its
    // height of 100, while label.key reaches into the template and turns OK into Buy.
    Node& root = driver.ShowXml(R"(
        <Card cost="7" Title="#buy.label" Stars="#a #b" Spots="1 2; 3 4" Accent="#00ff0080" Kind="very-rare">
          <Text id="a" fontSize="40" style="title"/>
          <Text id="b" enabled="false"/>
          <Include id="buy" template="test/Button" width="200" label.key="TID_BUY" label.style="big" interactable="false">
            <Node id="badge" into="slot"/>
          </Include>
        </Card>)");
    const Card& card = *root.Get<Card>();
    EXPECT_EQ(card.Cost, 7);
    EXPECT_EQ(card.Kind, Rarity::VeryRare);
    EXPECT_EQ(card.Accent.ToHex(), "00FF0080");
    EXPECT_THAT(card.Spots, ElementsAre(IsAt(1, 2), IsAt(3, 4)));
    EXPECT_EQ(card.Title->Value, "Buy");
    EXPECT_EQ(card.Title->FontSize, 50);

    const Text& styled = *card.Stars.at(0)->Get<Text>();
    EXPECT_EQ(std::tuple(styled.FontSize, styled.Bold, styled.Color.ToHex()), std::tuple(40, true, "FFC000FF"));
    EXPECT_EQ(card.Stars.at(1)->Get<Text>()->FontSize, 30);
    EXPECT_FALSE(card.Stars.at(1)->Get<Text>()->IsEnabled());

    Node& buy = *root.Find("buy");
    EXPECT_THAT(buy.Size(), IsAt(200, 100));
    EXPECT_EQ(buy.Get<Image>()->Color.a, 0.5f);
    EXPECT_FALSE(buy.Get<Button>()->Interactable);
    EXPECT_TRUE(buy.Find("slot/badge"));
}

TEST_F(TemplateTest, BindsOperationsByName) {
    // The button has no Card of its own, so Card.Pick goes to the one on the enclosing node, while
    // #other picks a node by id. The click logs 3 on the root and -1 on other. Calling Flip on the
    // root then adds -1 there without reaching other, and a name that nothing answers to is
    // ignored.
    Node& root = driver.ShowXml(R"xml(
        <Card>
          <Include id="button" template="test/Button" onClick="Card.Pick(3); #other.Flip"/>
          <Node id="other" with="Card"/>
        </Card>)xml");
    driver.TapText("OK");
    root.Call("Flip");
    root.Call("Unheard");
    EXPECT_THAT(root.Get<Card>()->Picked, ElementsAre(3, -1));
    EXPECT_THAT(driver.Find<Card>("other").Picked, ElementsAre(-1));
}

TEST_F(TemplateTest, AClonesReferencesPointIntoTheClone) {
    Node& root = driver.ShowXml(R"(
        <Node>
          <Node id="card" with="Card" Title="#title" Outsider="#outsider">
            <Button id="button" onClick="#card.Flip"><Text id="title"/></Button>
          </Node>
          <Node id="outsider"/>
        </Node>)");
    Card& original = driver.Find<Card>();
    // Changed after loading, to show that a clone copies the live values and not those of the XML.
    original.Cost = 9;
    original.Title->SetText("Changed");

    Card& clone = *original.GetNode().Clone(&root).Get<Card>();
    EXPECT_EQ(clone.Cost, 9);
    EXPECT_EQ(clone.Title->Value, "Changed");
    // References into the copied branch move to the copies, while Outsider lies beyond it and
    // stays. The button's #card.Flip follows the same rule, so the tap marks the clone alone.
    EXPECT_TRUE(clone.Title->GetNode().IsWithin(clone.GetNode()));
    EXPECT_EQ(clone.Outsider, original.Outsider);

    driver.Tap(clone);
    EXPECT_EQ(clone.Picked.size(), 1u);
    EXPECT_EQ(original.Picked.size(), 0u);
}

TEST_F(TemplateTest, NamesTheFileAndLineOfEveryMistake) {
    // Pairs a faulty fragment with part of the message it must cause. The fragments are
    // well-formed XML, so Define accepts them and the check is what reports them.
    const std::pair<const char*, const char*> cases[] = {
        {R"(<Crad/>)", "no registered component 'Crad'"},
        {R"(<Card Cots="1"/>)", "Cots: no such field"},
        {R"(<Card Cost="1.5"/>)", "not a whole number"},
        {R"(<Card Kind="epic"/>)", "not one of Common, VeryRare"},
        {R"(<Card Accent="glod"/>)", "no colour 'glod'"},
        {R"(<Card Title="#nobody"/>)", "no id 'nobody'"},
        {R"(<Card Title="."/>)", "has no engine::Text"},
        {R"(<Card Sparkle="test/Nothing"/>)", "no template 'test/Nothing'"},
        {R"(<Card id="card"/>)", "joins the enclosing node"},
        {R"(<Text key="TID_TYPO"/>)", "no text 'TID_TYPO'"},
        {R"(<Text>Hello</Text>)", "loose text"},
        {R"(<Image picture="no/such"/>)", "no/such"},
        {R"(<Node style="plain"/>)", "no style 'plain'"},
        {R"(<Node size="1 2 3"/>)", "a width and a height"},
        {R"(<Node landscape.active="false"/>)", "only placement"},
        {R"(<Node id="a"/><Node id="a"/>)", "used twice"},
        {R"(<Button onClick="Card.Filp"/>)", "no registered operation"},
        {R"(<Button onClick="Card.Pick"/>)", "not a whole number"},
        {R"(<Include template="test/Button" lable.value="x"/>)", "'lable' is not an id"},
        {R"(<Include template="../secret"/>)", "no template"},
        {R"(<Clip><Track target="ghost" field="x" keys="0: 1"/></Clip>)", "no node 'ghost'"},
        {R"(<Clip><Track field="Card.title" keys="0: 1"/></Clip>)", "nothing that a clip can drive"},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string folder = fmt::format("case{}", i);
        Define(folder + "/Faulty", fmt::format("<Node>\n\n{}\n</Node>", cases[i].first));
        EXPECT_THAT(CheckTemplates([](std::string_view) { return false; }, folder),
                    ElementsAre(AllOf(HasSubstr("/Faulty.xml:3: "), HasSubstr(cases[i].second))));
    }
}

TEST_F(TemplateTest, AMissingTemplateIsLoggedAndAFaultyOneThrows) {
    EXPECT_FALSE(Instantiate<Card>("../../etc/passwd"));
    EXPECT_THAT(driver.TakeErrors(), ElementsAre(HasSubstr("no template")));

    // Define accepts a template that includes itself, and building it throws. So does asking for a
    // Card where the root has none. Torn XML is refused by Define already.
    Define("test/Loop", R"(<Node><Include template="test/Loop"/></Node>)");
    EXPECT_THROW(Instantiate("test/Loop"), TemplateError);
    EXPECT_THROW(Instantiate<Card>("test/Button"), TemplateError);
    EXPECT_THROW(Define("test/Torn", "<Node><Text></Node>"), TemplateError);
}

TEST_F(TemplateTest, ClipsDriveFieldsFireCuesAndCanBeSought) {
    Node& root = driver.ShowXml(R"(
        <Card Accent="gold">
          <Node id="dot" size="10"/>
          <Clip name="in">
            <Track target="dot" field="x" keys="0: 0; 1: 60"/>
            <Track target="dot" field="active" keys="0: true; 0.9: false"/>
            <Track field="Card.accent.a" keys="0: 1; 1: 0"/>
            <Cue time="1" call="Flip"/>
          </Clip>
          <Clip name="idle" loop="true">
            <Track field="Card.glow" ease="in" keys="0: 0; 0.5: 8"/>
            <Cue time="0" call="Flip"/>
          </Clip>
        </Card>)");
    const Card& card = *root.Get<Card>();
    Animator& animator = *root.Get<Animator>();
    Node& dot = *root.Find("dot");

    // ShowXml has already run one frame, so this makes thirty, and the dot is half way from 0 to
    // 60. The first clip plays without being asked.
    driver.Step(29);
    EXPECT_NEAR(dot.X(), 30, 0.01f);
    EXPECT_TRUE(dot.IsActive() && animator.IsPlaying("in"));
    driver.Run(1);
    EXPECT_EQ(card.Accent.ToHex(), "FFC00000");
    EXPECT_FALSE(dot.IsActive() || animator.IsPlaying());
    EXPECT_EQ(animator.NormalizedTime(), 1);
    EXPECT_EQ(card.Picked.size(), 1u);

    // The start is a share of the clip: half of 0.5 seconds is 0.25, where easing in gives 8 * 0.5
    // * 0.5 = 2 at once. The cue at 0 is passed over at first; the next second wraps at 0.5 and
    // 1.0 and fires it twice, taking Picked from 1 to 3.
    animator.Play("idle", 0.5f);
    EXPECT_EQ(card.Glow, 2);
    driver.Run(1);
    EXPECT_EQ(card.Picked.size(), 3u);

    // Activating the node again starts the first clip afresh instead of resuming idle, and applies
    // its opening values without a frame.
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_TRUE(animator.IsPlaying("in"));
    EXPECT_EQ(dot.X(), 0);
}

} // namespace
} // namespace engine
