// The manager table, the manager screen and hiring.
#include "progression/WorkerManager.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "economy/BusinessCatalogue.h"
#include "economy/BusinessManager.h"
#include "economy/CalculationManager.h"
#include "economy/NumberManager.h"
#include "persistence/SaveData.h"
#include "persistence/SaveSettings.h"
#include "platform/Engine.h"
#include "platform/ListLayout.h"
#include "platform/TextResources.h"
#include "progression/DataTable.h"
#include "shell/LanguageManager.h"

using platform::BigInteger;

namespace {

// Serves both as the resource to load and as the name given in table errors.
constexpr const char* kTablePath = "Scripts/Data/manager";
// These codes are the table's first field and also index functionLook and the first three detail
// keys, so the orders must stay in step.
constexpr int kAutomation = 0;
constexpr int kPriceCut = 1;
constexpr int kDeepPriceCut = 2;

// What each function does, as the rows say it: automation, the city's cut, the deep cut and
// the old town's cut.
constexpr std::array<const char*, 4> kDetailKeys{"自动运营", "升级费用-10%", "升级费用÷10", "升级费用-25%"};

// An empty sprite means no look was supplied, and the image then keeps what it already shows.
void PaintLook(platform::Node* n, const SpriteLook& look) {
  if (!n || !n->image() || look.sprite.empty()) return;
  n->image()->sprite = look.sprite;
  n->image()->color = look.color;
}

int ThemeOfRow(int row) { return row < WorkerManager::kTheme1First ? 0 : 1; }
// Used only to validate the table; after loading, CashRow answers from the currency column.
bool AngelRow(int row) { return row >= 10 && row < 20; }
int CurrentTheme() { return std::clamp(SaveData::GetNowType(), 0, 1); }

void SetInteractable(platform::Node* n, bool on) {
  if (n && n->button()) n->button()->interactable = on;
}

}  // namespace

// Clears the pointer only if it still refers to this object, so a newer manager that has taken
// over stays registered.
WorkerManager::~WorkerManager() {
  if (instance == this) instance = nullptr;
}

// The order matters: FillRows indexes the function and business lists for all 50 rows, so the
// table must be loaded first. The markers then start from theme 0.
void WorkerManager::Awake() {
  instance = this;
  LoadManagerTable(kTablePath, platform::Engine::Get().resources.Require(kTablePath));
  FillRows();
  WorkerSwitchTheme(0);
}

// Sets what depends on the table alone, so it runs once at start. Prices, covers and visibility
// are set each time the screen opens.
void WorkerManager::FillRows() {
  const LanguageManager& language = LanguageManager::Instance();
  for (int i = 0; i < kRowCount; ++i) {
    const auto k = static_cast<std::size_t>(i);
    const Row& r = rows[k];
    const auto b = static_cast<std::size_t>(business[k]);
    const auto f = static_cast<std::size_t>(function[k]);
    platform::SetText(r.name, language.GetValue(business::kTrackNames[b]));
    // The fourth key is no function code of its own: code 1 for business 4 picks key 1, while code
    // 1 for business 12 picks key 3, because the cut is larger there.
    platform::SetText(r.detail, language.GetValue(f == kPriceCut && b >= 10 ? kDetailKeys[3] : kDetailKeys[f]));
    PaintLook(r.icon, businessLook[b]);
    PaintLook(r.badge, functionLook[f]);
  }
}

// Clears all lists first, so a second load does not append to the first. A defect throws partway
// through, so the lists are complete only after a normal return.
void WorkerManager::LoadManagerTable(std::string_view path, std::string_view text) {
  function.clear();
  business.clear();
  moneyOrAngel.clear();
  num.clear();
  price_.clear();
  const std::vector<std::string_view> lines = datatable::Rows(text);
  // Remembers each business and function pair seen so far, to catch duplicates.
  std::set<std::pair<int32_t, int32_t>> pairs;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const int row = static_cast<int>(i);
    const int line = row + 1;
    // Checked before parsing, so row 51 is reported as a surplus row whatever it contains.
    if (row >= kRowCount)
      platform::ThrowResourceError(path, line, "more than 50 rows (no line break may follow the last one)");
    const auto fields = datatable::Fields(lines[i]);
    // For example, 0=3=0=1000 is automation for business 3 at 1,000 cash. Fields after the fourth
    // are ignored.
    if (fields.size() < 4) platform::ThrowResourceError(path, line, "a row needs function=business=currency=price");
    int32_t f = 0, b = 0, currency = 0;
    if (!datatable::ParseInt32(fields[0], f)) platform::ThrowResourceError(path, line, "function is not an integer");
    if (!datatable::ParseInt32(fields[1], b)) platform::ThrowResourceError(path, line, "business is not an integer");
    if (!datatable::ParseInt32(fields[2], currency))
      platform::ThrowResourceError(path, line, "currency is not an integer");
    if (!datatable::IsAmount(fields[3])) platform::ThrowResourceError(path, line, "price is not a whole amount");
    // The screen, the hires and the hint scans all rely on this layout of the rows.
    const int t = ThemeOfRow(row);
    // This range also protects later indexing by business into names, looks and price caches.
    if (b < 10 * t || b > 10 * t + 9)
      platform::ThrowResourceError(path, line,
                                   t == 0 ? "rows 1-30 serve businesses 0-9" : "rows 31-50 serve businesses 10-19");
    // The deep cut exists only in theme 0, so code 2 is rejected from row 31 on.
    if (f < 0 || f > (t == 0 ? kDeepPriceCut : kPriceCut))
      platform::ThrowResourceError(path, line, t == 0 ? "function must be 0, 1 or 2" : "function must be 0 or 1");
    const bool angel = t == 0 && AngelRow(row);
    // Any nonzero currency counts as angels, which must be exactly rows 11 to 20 in the one-based
    // numbering of the messages.
    if ((currency != 0) != angel)
      platform::ThrowResourceError(path, line,
                                   angel ? "rows 11-20 are priced in angels" : "this row is priced in cash");
    // With the row count this makes the table complete: 10 businesses with 3 functions fill the
    // first 30 rows, and 10 with 2 fill the other 20, so without duplicates no manager can be
    // absent.
    if (!pairs.emplace(b, f).second) platform::ThrowResourceError(path, line, "this business already has this manager");
    function.push_back(f);
    business.push_back(b);
    moneyOrAngel.push_back(currency);
    // Stored as an owned string, because the fields are only views into the loaded text.
    num.emplace_back(datatable::Trim(fields[3]));
    // The parse result is used without a test, relying on the IsAmount check above.
    price_.push_back(*BigInteger::Parse(num.back()));
  }
  // Only a short table can reach this, since surplus rows were rejected in the loop.
  if (static_cast<int>(num.size()) != kRowCount)
    platform::ThrowResourceError(path, static_cast<int>(lines.size()), "the table needs exactly 50 rows");
}

// Hires are saved by business and function, not by row number, so a row's position plays no part
// in the save.
bool WorkerManager::Hired(int row) const {
  const auto i = static_cast<std::size_t>(row);
  return SaveData::GetManagerState(business[i], function[i]) != 0;
}

bool WorkerManager::Unlocked(int row) const {
  return SaveData::GetBusinessLevel(business[static_cast<std::size_t>(row)]) >= 1;
}

// Both buttons are switched whichever one the row displays, so callers need not know its currency.
void WorkerManager::SetCantBuy(int row, bool shown) {
  Row& r = rows[static_cast<std::size_t>(row)];
  platform::SetActive(r.cantBuy, shown);
  // The cover blocks every kind of input, not only taps on it.
  SetInteractable(r.moneyButton, !shown);
  SetInteractable(r.angelButton, !shown);
}

// StackRows gives the number of visible rows, and zero brings up the notice that everyone is
// hired. A missing view also counts as zero.
void WorkerManager::LayOut(int theme) {
  platform::Node* view = managerView[static_cast<std::size_t>(theme)];
  const int shown = view ? platform::StackRows(*view, kRowHeight) : 0;
  platform::SetActive(allHired[static_cast<std::size_t>(theme)], shown == 0);
}

void WorkerManager::ShowHeader(int theme) {
  const auto t = static_cast<std::size_t>(theme);
  platform::SetText(playerMoneyText[t], NumberManager::SwitchNumOf(SaveData::GetPlayerMoneyValue(theme)));
  platform::SetText(playerAngelText[t], NumberManager::SwitchNumOf(SaveData::GetPlayerAngelValue(theme)));
}

// Rebuilds the current theme's rows from the save, so hires made or reset since the last opening
// need no separate update. The other theme's rows stay untouched inside their hidden container.
void WorkerManager::ShowManagerPanel() {
  if (fitScreen) fitScreen();
  for (platform::Node* view : managerView)
    if (view) platform::ScrollToTop(*view);
  const int t = CurrentTheme();
  for (int k = 0; k < 2; ++k) platform::SetActive(managerList[static_cast<std::size_t>(k)], k == t);

  const BigInteger& cash = SaveData::GetPlayerMoneyValue(t);
  const BigInteger& angels = SaveData::GetPlayerAngelValue(t);
  // The rows form a half-open range: 0 up to 30 for theme 0, 30 up to 50 for theme 1.
  const int first = t == 0 ? 0 : kTheme1First;
  const int last = t == 0 ? kTheme1First : kRowCount;
  for (int i = first; i < last; ++i) {
    Row& r = rows[static_cast<std::size_t>(i)];
    if (Hired(i)) {
      platform::SetActive(r.row, false);
      continue;
    }
    // Shown explicitly, because a row hidden by an earlier hire must return after a reset.
    platform::SetActive(r.row, true);
    const bool cash_row = CashRow(i);
    platform::SetActive(r.moneyButton, cash_row);
    platform::SetActive(r.angelButton, !cash_row);
    const std::string shown = NumberManager::SwitchNum(num[static_cast<std::size_t>(i)]);
    if (cash_row)
      platform::SetText(r.moneyText, "$" + shown);
    else
      platform::SetText(r.angelText, shown);
    // A balance equal to the price is enough, but the business must also be unlocked.
    const bool affordable = (cash_row ? cash >= Price(i) : angels >= Price(i)) && Unlocked(i);
    SetCantBuy(i, !affordable);
  }
  // Runs after the loop, since it counts and stacks the rows left visible.
  LayOut(t);
  ShowHeader(t);

  // Everything hinted so far counts as seen.
  SaveData::FlushGroup group;
  SaveData::SaveManagerTipsSituationMoney(moneyManagerTipsSituationTemp, t);
  SaveData::SaveManagerTipsSituationAngel(angelManagerTipsSituationTemp, t);
  // The next scan starts from this marker. If a scan from marker 2 found rows 2 and 3 within
  // reach, the result is 4, and after this opening only row 4 and later can raise a hint.
  storedMoneyMarker_[static_cast<std::size_t>(t)] = moneyManagerTipsSituationTemp;
  storedAngelMarker_[static_cast<std::size_t>(t)] = angelManagerTipsSituationTemp;
}

// Checks, adjusts the cached price of 100 levels, records the hire, updates the row, starts
// automation if that was bought, then pays and refreshes prices.
void WorkerManager::BuyManager(int index) {
  if (index < 0 || index >= kRowCount) return;
  const int t = CurrentTheme();
  // Only the current map's rows are on screen, and a hired manager is never sold twice.
  if (ThemeOfRow(index) != t || Hired(index)) return;
  const auto i = static_cast<std::size_t>(index);
  const int b = business[i];
  const int f = function[i];
  BusinessManager* bm = BusinessManager::instance;
  CalculationManager* wallet = CalculationManager::instance;
  // The price is checked now, in the row's own currency, whatever its cover shows.
  const bool affordable =
      wallet && Unlocked(index) &&
      (CashRow(index) ? wallet->MoneyEnough(Price(index), t) : wallet->AngelEnough(Price(index), t));
  // A refusal changes only the cover, bringing the row into line with the check just made.
  if (!affordable) {
    SetCantBuy(index, true);
    return;
  }

  SaveData::FlushGroup group;
  if (bm) {
    // A reference, so the cuts below change the BusinessManager's cached price directly.
    BigInteger& hundred = bm->LvUp100Money[static_cast<std::size_t>(b)];
    if (t == 1 && f == kPriceCut) {
      // Multiplying before dividing loses less to whole-number division: 10 becomes 30, then 7,
      // whereas dividing first would give 6.
      hundred *= BigInteger(3);
      hundred /= BigInteger(4);
    } else if (t == 0 && bm->LvUpType() == 3) {
      if (f == kPriceCut) {
        hundred *= BigInteger(9);
        hundred /= BigInteger(10);
      } else if (f == kDeepPriceCut) {
        // The remainder is dropped, so 105 becomes 10.
        hundred /= BigInteger(10);
      }
    }
  }
  // From here Hired is true for this row, so a second tap returns early and the angel cover loop
  // below passes over it.
  SaveData::SaveManagerState(b, f, 1);
  SaveSettings::AddCount(SaveSettings::Count::managers, 1);
  if (rows[i].bought) {
    // The row says "hired" for a moment, then leaves; a screen rebuilt meanwhile has hidden it.
    platform::SetActive(rows[i].bought, true);
    // The callback captures the row index and theme by value, so it still lays out the right list
    // if the player has changed maps meanwhile.
    platform::Engine::Get().scheduler.Invoke(
        [this, i, t] {
          platform::SetActive(rows[i].bought, false);
          if (!rows[i].row || !rows[i].row->activeSelf()) return;
          platform::SetActive(rows[i].row, false);
          LayOut(t);
        },
        kBoughtSeconds, "WorkerManager.HideHiredRow");
  } else {
    platform::SetActive(rows[i].row, false);
    LayOut(t);
  }
  if (bm) {
    if (f == kAutomation) {
      // Hides the click image, as the business no longer waits for a tap.
      platform::SetActive(bm->clickIma[static_cast<std::size_t>(b)], false);
      // An idle business starts at once; a cycle already running is left to finish and the
      // next one starts by itself.
      if (bm->businessProductLastTime[static_cast<std::size_t>(b)] <= 0) {
        int multiple = 1;
        bm->FreshBusinessProductLastTime(b, multiple);
      }
    }
    bm->FreshBusinessManager(b);
  }
  if (CashRow(index)) {
    wallet->CalculateMoney(-Price(index), t);
  } else {
    // Paid before the balance is read, so the covers are judged by what remains.
    wallet->CalculateAngel(-Price(index), t);
    // The angels left decide the other angel rows' covers.
    const BigInteger& angels = SaveData::GetPlayerAngelValue(t);
    for (int row = 0; row < kRowCount; ++row)
      if (ThemeOfRow(row) == t && !CashRow(row) && !Hired(row))
        SetCantBuy(row, !(Unlocked(row) && angels >= Price(row)));
  }
  // The level-up buttons show and charge the cut prices from now on, and their covers follow
  // the cash that is left.
  if (bm) bm->SwitchLvUpType();
}

// Works in place on the given theme's cash rows; a theme other than 0 or 1 is ignored.
void WorkerManager::MoneyChange(int theme) {
  if (theme < 0 || theme > 1) return;
  const BigInteger& cash = SaveData::GetPlayerMoneyValue(theme);
  const int first = theme == 0 ? 0 : kTheme1First;
  const int last = theme == 0 ? kTheme1First : kRowCount;
  for (int i = first; i < last; ++i) {
    // Angel rows keep their covers, as cash does not affect them. Theme 1 needs no such test
    // because the loader admits only cash rows there.
    if ((theme == 0 && !CashRow(i)) || Hired(i)) continue;
    SetCantBuy(i, !(Unlocked(i) && cash >= Price(i)));
  }
  ShowHeader(theme);
}

void WorkerManager::ReadStoredMarkers() {
  // A damaged save can never point a scan outside its rows.
  storedMoneyMarker_[0] = std::clamp(SaveData::GetManagerTipsSituationMoney(0), 0, kTheme1First);
  // The upper limits are the markers left after the last row: row 29 gives 30, and row 49 gives 49
  // - 30 + 1 = 20. Angel markers run from 10, the first angel row, to 20, one past the last.
  storedMoneyMarker_[1] = std::clamp(SaveData::GetManagerTipsSituationMoney(1), 0, kRowCount - kTheme1First);
  for (int t = 0; t < 2; ++t)
    storedAngelMarker_[static_cast<std::size_t>(t)] = std::clamp(SaveData::GetManagerTipsSituationAngel(t), 10, 20);
}

// Reads the cached markers of both themes again, then sets the scan results to those of the given
// theme. Opening the screen before any scan has run therefore stores the same markers back.
void WorkerManager::WorkerSwitchTheme(int theme) {
  ReadStoredMarkers();
  const std::size_t t = static_cast<std::size_t>(std::clamp(theme, 0, 1));
  moneyManagerTipsSituationTemp = storedMoneyMarker_[t];
  angelManagerTipsSituationTemp = storedAngelMarker_[t];
}

// The scan results are shared by both themes, so they are reset to the markers of the current one.
void WorkerManager::ResetBusiness() {
  // The reset put the stored markers back to their start; results of scans made before it
  // must not be stored over them when the screen opens next.
  WorkerSwitchTheme(CurrentTheme());
}
