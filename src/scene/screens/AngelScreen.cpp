/*
 * Builds the exchange screen, the claim panel over the main screen and the flying angels that
 * follow an exchange, then wires the main screen's angel button. The builders create nodes and
 * store the changing ones in AngelManager's fields; the buttons mostly just call back into that
 * manager, which holds the rules of the exchange. The handlers keep references to the managers, so
 * these must outlive the nodes. UIManager's three panels must exist beforehand, since they are
 * dereferenced without a check.
 */
#include "scene/screens/AngelScreen.h"

#include <string>

#include "bridge/VexManager.h"
#include "progression/AngelManager.h"
#include "scene/Game.h"
#include "scene/Theme.h"
#include "scene/kit/SceneKit.h"
#include "shell/CloseAnim.h"
#include "shell/LanguageManager.h"
#include "shell/PopTextTipsManager.h"
#include "shell/UIManager.h"

using namespace scene;
using platform::Node;
using platform::TextAlign;

namespace {

// The length given to the fly state; when it runs out, the panel closes itself.
constexpr float kFlySeconds = 1.8f;
// Passed to VexManager before the video is shown, to select which kind of ad this is.
constexpr const char* kVideoTag = "angelConfirm,0";

platform::Color AngelGold() { return Rgb(0xfff2b0); }
platform::Color Violet() { return Rgb(0x7b61ff); }

// Looks the key up in the current language and shows it as a tip. Without a PopTextTipsManager the
// call does nothing.
void Toast(const char* key) {
  if (PopTextTipsManager::instance) PopTextTipsManager::instance->ShowTips(LanguageManager::Instance().GetValue(key));
}

// A grey cover over a button while nothing can be exchanged; it catches the tap and says why.
Node* Cover(Node* button) {
  // The cover has the button's full size and is a child of it, so it must be added after the
  // button's labels to lie over them. It starts hidden and is returned for the manager to switch.
  Node* cover = ButtonNode(button, "cant", {0, 0}, button->size, "round:60", Rgb(0x6b6b6b, 0.82f),
                           [] { Toast("没有可兑换的天使"); });
  cover->SetActive(false);
  return cover;
}

// One side of the now/after comparison: a caption, the angel count and the multiplier.
void Column(Game& game, Node* card, const std::string& name, float x, const char* captionKey, Node*& count,
            Node*& multiple) {
  // Called with x = -225 and 225, the boxes span -415 to -35 and 35 to 415. The gap of 70 between
  // them holds the arrow. The two labels go back through the out parameters, so both sides share
  // one layout.
  Node* box = Panel(card, name, {x, -250}, {380, 330}, "round:36", Rgb(0xfff4d6));
  box->image()->raycastTarget = false;
  LocalizedText(game, box, "caption", {0, -115}, {360, 60}, captionKey, 38, Rgb(0x7a5a3a));
  Glyph(box, "icon", {-125, -20}, 80, "👼", Rgb(0xe0a100));
  count = Text(box, "count", {55, -20}, {240, 90}, "0", 60, theme::Ink(), TextAlign::Left);
  count->label()->bold = true;
  multiple = Text(box, "multiple", {0, 90}, {360, 80}, "x1.00", 54, theme::Green());
  multiple->label()->bold = true;
}

// Fills the exchange screen from top to bottom: the comparison, the cooldown, the two ways to
// exchange and the offer. The figures written here are only starting texts in labels that the
// manager keeps.
void BuildAngelPanel(Game& game, Node& screen, UIManager& ui, AngelManager& angels, TipsManager& tips) {
  ScreenBackdrop(&screen, tips);
  ScreenHeader(game, &screen, tips, "天使投资人", [&ui] { ui.ReturnFormerUI(); });
  Node* card = Panel(&screen, "card", {0, -40}, {960, 1160}, "round:48", theme::Card());
  Glyph(card, "icon", {0, -480}, 170, "👼", Rgb(0xe0a100));
  Column(game, card, "now", -225, "当前天使", angels.angelNumNowText, angels.angelMultipleNowText);
  Column(game, card, "next", 225, "兑换后", angels.angelNumNextText, angels.angelMultipleNextText);
  Glyph(card, "arrow", {0, -250}, 70, "➜", theme::Accent(0));
  angels.angelMultipleEachText = Text(card, "each", {0, -20}, {880, 70}, "", 40, Rgb(0x6b5a45));

  // The countdown's label sits inside this pill, so hiding or showing lastTimeObj takes the icon
  // and the text along with it.
  Node* wait = Panel(card, "wait", {0, 70}, {700, 80}, "round:40", Rgb(0x2b1d0e, 0.75f));
  wait->image()->raycastTarget = false;
  Glyph(wait, "icon", {-300, 0}, 50, "⏳", AngelGold());
  angels.lastTimeText = Text(wait, "text", {30, 0}, {620, 70}, "", 38, theme::White());
  wait->SetActive(false);
  angels.lastTimeObj = wait;

  Node* reset = ButtonNode(card, "reset", {0, 200}, {760, 130}, "round:65", theme::Accent(0),
                           [&angels] { angels.ShowAngelConfirmPanel(); });
  LocalizedText(game, reset, "label", {0, 0}, {680, 100}, "重置并兑换", 50, theme::White())->label()->bold = true;
  // Added after the label so that it covers the whole button, text included.
  angels.CantBtn0 = Cover(reset);

  Node* keep =
      ButtonNode(card, "keep", {0, 360}, {760, 130}, "round:65", Violet(), [&angels] { angels.DontResetBtnClick(); });
  LocalizedText(game, keep, "label", {-70, 0}, {460, 100}, "保留进度兑换", 46, theme::White());
  Glyph(keep, "dia", {210, 0}, 56, "💎", theme::Dia());
  // The diamond price appears twice, here and in the note below the button. Both labels go into
  // diaNeedPayText, and a change of price has to reach both.
  angels.diaNeedPayText[0] = Text(keep, "price", {300, 0}, {120, 90}, "10", 46, theme::White(), TextAlign::Left);
  angels.CantBtn1 = Cover(keep);

  Node* note = Box(card, "keepNote", {0, 470}, {880, 60});
  LocalizedText(game, note, "text", {-40, 0}, {700, 60}, "保留所有生意，只需钻石", 32, Rgb(0x6b5a45), TextAlign::Right);
  Glyph(note, "dia", {340, 0}, 40, "💎", theme::Dia());
  angels.diaNeedPayText[1] = Text(note, "price", {400, 0}, {80, 60}, "10", 34, Rgb(0x6b5a45), TextAlign::Left);

  // The offer of a higher percentage sits in a strip below the card; its background is put back
  // in place whenever the panel shows.
  Node* offer = Box(&screen, "offer", {0, 1000 + 700}, {960, 200});
  // The -1000 cancels the 1000 in the parent's offset, which puts the strip's centre at 700. It
  // spans 600 to 800, leaving 60 below the card's lower edge at 540.
  Node* bottleBg = Panel(offer, "bg", {0, -1000}, {960, 200}, "round:40", Rgb(0x2b1d0e, 0.82f));
  angels.bottleBg = bottleBg;
  Node* bottle = Box(bottleBg, "bottle", {0, 0}, {960, 200});
  Glyph(bottle, "icon", {-380, 0}, 110, "🍾", AngelGold());
  LocalizedText(game, bottle, "text", {-70, 0}, {480, 150}, "每个天使的加成提升到7%", 38, theme::White(),
                TextAlign::Left);
  Node* buy =
      ButtonNode(bottle, "buy", {320, 0}, {240, 110}, "round:55", Violet(), [&angels] { angels.BuyMultiple(); });
  Glyph(buy, "dia", {-60, 0}, 54, "💎", theme::Dia());
  // The price is read from the manager's constant, so the label follows when the constant changes.
  Text(buy, "price", {30, 0}, {120, 80}, std::to_string(AngelManager::kBottleDia), 44, theme::White());
  angels.bottle = bottle;
}

// Builds the claim panel with three ways to take the angels: plainly, for diamonds or for a video.
// The last two are both labelled +20%, a text written out here that must be kept in step with the
// bonus the manager gives.
void BuildConfirmPanel(Game& game, Node& screen, UIManager& ui, AngelManager& angels) {
  Dimmer(&screen, 0.6f);
  Node* card = Panel(&screen, "card", {0, -20}, {900, 1120}, "round:48", theme::Card());
  Panel(card, "ribbon", {0, -500}, {700, 130}, "round:65", theme::Gold());
  LocalizedText(game, card, "title", {0, -500}, {640, 100}, "天使投资人", 58, theme::Ink())->label()->bold = true;
  Glyph(card, "icon", {0, -360}, 150, "👼", Rgb(0xe0a100));
  angels.angelConfirmNumText = Text(card, "count", {0, -245}, {600, 100}, "+0", 76, Rgb(0xe0a100));
  angels.angelConfirmNumText->label()->bold = true;
  LocalizedText(game, card, "text", {0, -175}, {820, 60}, "天使加入后，所有生意的利润都会提高", 36, Rgb(0x6b5a45));
  // What the exchange does, before it is done: the angels and the multiplier after it, and
  // what a reset takes away and leaves.
  Node* details = Panel(card, "details", {0, -10}, {820, 290}, "round:30", Rgb(0xf3e7d1));
  details->image()->raycastTarget = false;
  // These four lines start empty and are stored in the manager, because their content depends on
  // the pending exchange.
  angels.angelConfirmHeldText = Text(details, "held", {0, -100}, {780, 56}, "", 36, theme::Ink());
  angels.angelConfirmHeldText->label()->bold = true;
  angels.angelConfirmMultipleText = Text(details, "multiple", {0, -40}, {780, 56}, "", 36, theme::Ink());
  angels.angelConfirmMultipleText->label()->bold = true;
  angels.angelConfirmLostText = Text(details, "lost", {0, 35}, {780, 80}, "", 30, Rgb(0xb3261e));
  angels.angelConfirmKeptText = Text(details, "kept", {0, 105}, {780, 60}, "", 30, Rgb(0x2e7d32));

  Node* claim = ButtonNode(card, "claim", {0, 220}, {600, 130}, "round:65", theme::Accent(0),
                           [&angels] { angels.GetAngel(false); });
  LocalizedText(game, claim, "label", {0, 0}, {540, 100}, "领取", 50, theme::White())->label()->bold = true;

  Node* pay =
      ButtonNode(card, "payDia", {-205, 390}, {390, 130}, "round:65", Violet(), [&angels] { angels.PayDiaBtnClick(); });
  Glyph(pay, "dia", {-130, 0}, 56, "💎", theme::Dia());
  Text(pay, "label", {40, 0}, {280, 100}, std::to_string(AngelManager::kPaidClaimDia) + "  +20%", 44, theme::White());

  // The instance is looked up at the tap, not at build time, so VexManager may appear after this
  // panel is built. If it is still absent, the player gets a tip and no ad is requested.
  Node* video = ButtonNode(card, "video", {205, 390}, {390, 130}, "round:65", theme::Green(), [] {
    if (!VexManager::instance) {
      Toast("您的网络环境较差，请稍后再试");
      return;
    }
    // The type is chosen before the ad is shown, so that the ad belongs to this panel's tag.
    VexManager::instance->ChooseADType(kVideoTag);
    VexManager::instance->ShowAD();
  });
  Glyph(video, "icon", {-130, 0}, 56, "▶", theme::White());
  Text(video, "label", {40, 0}, {280, 100}, "+20%", 44, theme::White());

  Node* close = ButtonNode(card, "close", {400, -520}, {90, 90}, "circle", theme::Red(),
                           [&angels] { angels.CloseAngelConfirmPanel(); });
  Glyph(close, "icon", {0, 0}, 50, "✖", theme::White());
  angels.angelConfirmPanel = &screen;
  // The panel counts as a child of the main screen, not as a full screen of its own.
  ui.mainPanelChildPanel.push_back(&screen);
}

// The flying angels: a panel in the fly-angel frame that the exchange shows and its closing
// hook hides (which, after the first exchange, hands over to the tutorial's last step).
Node* BuildFlyingAngels(Game& game, Node& frame, UIManager& ui, AngelManager& angels) {
  Node* panel = Box(&frame, "FlyAngelPanel", {0, 0}, {1080, 1920});
  // Each entry holds x, y and glyph size; the first angel sits at (-330, 260) and is 150 large.
  constexpr float kSpots[][3] = {{-330, 260, 150},  {-120, 120, 190}, {130, 200, 170}, {340, 40, 140},
                                 {-240, -120, 130}, {60, -220, 160},  {290, -300, 120}};
  int i = 0;
  for (const auto& s : kSpots) {
    Node* angel = Glyph(panel, "angel" + std::to_string(i++), {s[0], s[1]}, s[2], "👼", Rgb(0xffd54a));
    angel->image()->raycastTarget = false;
  }
  Node* burst = Box(panel, "burst", {0, 0}, {600, 600});
  // The burst lasts 1.2 seconds, shorter than the flight's 1.8, so it has run its course before
  // the panel closes.
  burst->AddParticle("glyph:✦", AngelGold()).duration = 1.2f;
  angels.flyAngelBurst = burst;
  auto& close = game.AddManager<CloseAnim>(panel);
  auto& anim = panel->AddAnimator();
  anim.stateLengths[AngelManager::kFlyState] = kFlySeconds;
  // The state's name is ignored, so whichever state ends closes the panel. The burst is stopped
  // first, while the panel is still open.
  anim.onStateEnd = [&close, burst](const std::string&) {
    burst->particle()->Stop();
    close.Close();
  };
  // The frame stays up; the panel in it shows only when an exchange is done.
  frame.SetActive(true);
  panel->SetActive(false);
  ui.mainPanelChildPanel.push_back(panel);
  return panel;
}

}  // namespace

void BuildAngelScreens(Game& game, UIManager& ui, AngelManager& angels, TipsManager& tips) {
  BuildAngelPanel(game, *ui.UIPanel[static_cast<int>(UIType::angel)], ui, angels, tips);
  BuildConfirmPanel(game, *ui.UIPanel[static_cast<int>(UIType::angelConfirm)], ui, angels);
  // The returned node carries the animator, so the manager can start the flight on it.
  angels.flyAngelAnim = BuildFlyingAngels(game, *ui.UIPanel[static_cast<int>(UIType::flyAngel)], ui, angels);
  // The main screen must already be built for the button to be found; if it isn't, the button is
  // left unwired.
  if (Node* slot = game.Find("main/bottom/angel")) {
    slot->button()->onClick = [&angels] { angels.AngelBtnClick(); };
    slot->SetActive(true);
  }
}
