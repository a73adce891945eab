/*
 * Builds the console in code as a tree of entities under one canvas and returns its root
 * component. Small helpers create a positioned rectangle and add a picture, words or a button to
 * it; the tab builders combine these and store the results in the components' fields. The root
 * stays inactive meanwhile, because KelDebugger::Awake reads those fields and initializes the
 * tabs. The log tab is built before the control tab, which is handed a pointer to it.
 */
#include "src/debugger/console/kel_debugger_builder.h"

#include <functional>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/linear_layout_group.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "src/debugger/console/kel_debugger.h"
#include "src/debugger/console/kel_debugger_control_tab.h"
#include "src/debugger/console/kel_debugger_log_tab.h"
#include "src/debugger/console/kel_debugger_log_toggle_button.h"
#include "src/debugger/console/kel_debugger_log_unit.h"
#include "src/debugger/console/kel_debugger_open_button.h"
#include "src/debugger/console/kel_debugger_system_info.h"
#include "src/debugger/console/kel_debugger_system_tab.h"
#include "src/debugger/console/kel_debugger_tab_manager.h"

namespace vantaro {
namespace {

// Above every screen and the platform's prompts.
constexpr int kConsoleSortOrder = 3000;
constexpr float kRowHeight = 44;
constexpr float kHeaderHeight = 110;
constexpr float kToggleRowHeight = 90;
constexpr float kStackTraceHeight = 260;
const engine::Color kWindowColor{0.08f, 0.09f, 0.11f, 0.94f};
const engine::Color kButtonColor{0.24f, 0.26f, 0.31f, 1};
const engine::Color kInk{0.92f, 0.93f, 0.95f, 1};
const engine::Color kDimInk{0.62f, 0.65f, 0.71f, 1};
constexpr float kInfoRowHeight = 74;
constexpr float kInfoLabelShare = 0.32f;  // of a line's width, for its label
const engine::Color kInfoRowColors[2] = {{0.14f, 0.15f, 0.18f, 0.96f},
                                         {0.19f, 0.20f, 0.24f, 0.96f}};
// Two columns fit the tab area at the canvas's reference width: it is 1080 - 48 - 32 = 1000 wide,
// and two buttons of 470 with outer margins of 20 leave 20 between them.
constexpr float kControlWidth = 470;
constexpr float kControlHeight = 130;
constexpr float kControlMargin = 20;
constexpr float kControlGap = 30;
constexpr char32_t kConsoleGlyph = 0xf120;  // a terminal prompt
constexpr char32_t kCloseGlyph = 0xf00d;    // a cross

// Spans the parent, inset by the margins (left, right, top, bottom).
engine::RectTransform* Stretched(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                                 float left, float right, float top, float bottom) {
  engine::Entity* entity = runtime.CreateEntity(name, &parent);
  auto* rect = entity->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  // With the anchors on the parent's corners, the size delta is added to the parent's size. The
  // main frame's margins 24, 24, 90, 90 give (-48, -180): 48 narrower and 180 shorter than the
  // canvas.
  rect->SetSizeDelta({-(left + right), -(top + bottom)});
  // The centre shifts by half the difference of opposite margins. The tab area has 120 above and
  // 16 below, so y is (16 - 120) / 2 = -52, down from the middle. A caller that changes the pivot
  // afterwards has to set the position anew.
  rect->SetAnchoredPosition({(left - right) / 2, (bottom - top) / 2});
  return rect;
}

// Anchored at a point of the parent (0..1 each way), centred on an offset from it.
engine::RectTransform* Placed(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                              engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  engine::Entity* entity = runtime.CreateEntity(name, &parent);
  auto* rect = entity->AddComponent<engine::RectTransform>();
  // Both anchors are the same point, so the size delta is the rectangle's full size and does not
  // follow the parent's.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(offset);
  rect->SetSizeDelta(size);
  return rect;
}

engine::Text* Label(engine::Runtime& runtime, engine::Entity& parent, const std::string& text,
                    int fontSize, engine::Alignment alignment) {
  auto* label =
      Stretched(runtime, parent, "Label", 12, 12, 0, 0)->entity().AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(fontSize);
  label->SetColor(kInk);
  label->SetAlignment(alignment);
  // Presses are left to what lies under the words, such as a button's face.
  label->SetRaycastTarget(false);
  return label;
}

// A label in the player's language that shrinks to hold the longest translation.
engine::Text* WordsLabel(engine::Runtime& runtime, engine::Entity& parent, const char* keyword,
                         int fontSize, engine::Alignment alignment) {
  // Created without words; the keyword set at the end supplies them, once wrapping and fitting are
  // in place.
  engine::Text* label = Label(runtime, parent, "", fontSize, alignment);
  label->SetWrap(false);  // one line: a long word shrinks rather than breaks
  label->SetBestFit(true);
  // The fitting may go down to half the asked size: 34 can shrink to 17.
  label->SetBestFitSizes(fontSize / 2, fontSize);
  label->SetKeyword(keyword);
  return label;
}

engine::Image* Glyph(engine::Runtime& runtime, engine::Entity& parent, char32_t glyph, float size) {
  auto* image = Placed(runtime, parent, "Glyph", {0.5f, 0.5f}, {0, 0}, {size, size})
                    ->entity()
                    .AddComponent<engine::Image>();
  image->SetShape(engine::Image::Shape::Glyph);
  image->SetGlyph(glyph);
  image->SetColor(kInk);
  image->SetRaycastTarget(false);
  return image;
}

engine::Button* FaceButton(engine::Runtime& runtime, engine::Entity& parent, const char* name,
                           engine::Vec2 anchor, engine::Vec2 offset, engine::Vec2 size) {
  engine::RectTransform* rect = Placed(runtime, parent, name, anchor, offset, size);
  // The face sits on the button's own entity, where BuildControlTab looks it up again to let the
  // control tab recolour it.
  auto* face = rect->entity().AddComponent<engine::Image>();
  face->SetShape(engine::Image::Shape::RoundedRectangle);
  face->SetCornerRadius(16);
  face->SetColor(kButtonColor);
  return rect->entity().AddComponent<engine::Button>();
}

// Reached through the log tab's row template, so it runs whenever the tab asks for a row, not
// while the console is being laid out. It fills the row's fields with the parts it creates and
// leaves the message and the kind's colour for later.
KelDebuggerLogUnit* MakeRow(engine::Runtime& runtime, engine::Entity& container) {
  engine::Entity* entity = runtime.CreateEntity("LogRow", &container);
  auto* rect = entity->AddComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {0, 0});  // the column places and sizes it
  rect->SetSizeDelta({0, kRowHeight});
  auto* row = entity->AddComponent<KelDebuggerLogUnit>();
  row->_background = entity->AddComponent<engine::Image>();
  // Centred 6 units from the left edge and 12 wide, the mark covers x 0 to 12. The message starts
  // at 22, which leaves a gap of 10.
  engine::RectTransform* mark =
      Placed(runtime, *entity, "Kind", {0, 0.5f}, {6, 0}, {12, kRowHeight});
  row->_logTypeIndicator = mark->entity().AddComponent<engine::Image>();
  engine::RectTransform* text = Stretched(runtime, *entity, "Message", 22, 8, 0, 0);
  auto* message = text->entity().AddComponent<engine::Text>();
  message->SetFontSize(24);
  message->SetColor(kInk);
  message->SetAlignment(engine::Alignment::MiddleLeft);
  // One line per message keeps it to the row's fixed height; the mask on the view cuts what runs
  // past the right edge.
  message->SetWrap(false);
  message->SetRaycastTarget(false);
  row->_logMessage = message;
  return row;
}

KelDebuggerLogToggleButton* ToggleButton(engine::Runtime& runtime, engine::Entity& parent,
                                         KelDebuggerLogKind kind, float x, const char* keyword,
                                         const engine::Color& color) {
  engine::RectTransform* rect = Placed(runtime, parent, keyword, {0.5f, 0.5f}, {x, 0}, {300, 72});
  auto* toggle = rect->entity().AddComponent<KelDebuggerLogToggleButton>();
  toggle->logType = kind;
  auto* hit = rect->entity().AddComponent<engine::Image>();  // the button's area, unfolded
  hit->SetColor({0, 0, 0, 0});
  toggle->selfButton = rect->entity().AddComponent<engine::Button>();
  // The image on this entity is the clear hit area, so the button is given no graphic of its own;
  // the visible face is the separate child made next.
  toggle->selfButton.Get()->SetTargetGraphic(nullptr);
  engine::RectTransform* face = Stretched(runtime, rect->entity(), "Background", 0, 0, 0, 0);
  auto* background = face->entity().AddComponent<engine::Image>();
  background->SetShape(engine::Image::Shape::RoundedRectangle);
  background->SetCornerRadius(14);
  background->SetColor(color);
  background->SetRaycastTarget(false);
  toggle->background = background;
  engine::Text* words =
      WordsLabel(runtime, rect->entity(), keyword, 30, engine::Alignment::MiddleLeft);
  words->SetBold(true);
  // Room on the right for the count.
  auto* wordsRect = words->entity().GetComponent<engine::RectTransform>();
  // Of the toggle's 300 units the words get 300 - 110 = 190. Centred 43 left of the middle, they
  // run from x 12 to 202, keeping the usual 12 unit margin on the left and leaving 98 on the
  // right, of which the count's own margin takes 12.
  wordsRect->SetSizeDelta({-110, 0});
  wordsRect->SetAnchoredPosition({-43, 0});
  toggle->logAmountText = Label(runtime, rect->entity(), "0", 30, engine::Alignment::MiddleRight);
  return toggle;
}

// A line per system value: its label on the left, the value beside it, rows striped as the
// log's are; they scroll where the screen is too short for all of them (a tablet's).
void BuildSystemTab(engine::Runtime& runtime, engine::Entity& tabs,
                    std::function<glm::ivec2()> windowPoints) {
  engine::RectTransform* area = Stretched(runtime, tabs, "SystemTab", 0, 0, 0, 0);
  auto* tab = area->entity().AddComponent<KelDebuggerSystemTab>();
  // The function is kept for the tab to call later and may be empty, since the caller can leave it
  // out.
  tab->_windowPoints = std::move(windowPoints);
  area->entity().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.35f});
  // Clips the lines that are scrolled outside the area; without it they would show over the rest
  // of the window.
  area->entity().AddComponent<engine::RectMask>();
  auto* scroll = area->entity().AddComponent<engine::ScrollRect>();
  engine::Entity* contentEntity = runtime.CreateEntity("Content", &area->entity());
  auto* content = contentEntity->AddComponent<engine::RectTransform>();
  // Both anchors lie on the view's top edge, so the content spans its width and its height comes
  // from the size alone.
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0, 1});      // as the log's rows: the column lays out from the top left
  content->SetSizeDelta({0, 0});  // as wide as the view; the column sets its height
  auto* column = contentEntity->AddComponent<engine::VerticalLayoutGroup>();
  column->SetStretchAcross(true);
  column->SetFitToContent(true);
  scroll->SetContent(content);
  // Values are appended in the order of the system lines, so an index into _values is also the
  // index of its line. Keep the two in step when adding or skipping a row.
  for (const KelDebuggerSystemLine& line : KelDebuggerSystemLines()) {
    engine::Entity* rowEntity = runtime.CreateEntity("SystemLine", contentEntity);
    auto* row = rowEntity->AddComponent<engine::RectTransform>();
    row->SetAnchors({0, 0}, {0, 0});  // the column places and sizes it
    row->SetSizeDelta({0, kInfoRowHeight});
    // The value of this row is not stored yet, so the size equals the row's index: rows 0, 2 and 4
    // take the first colour, rows 1, 3 and 5 the second.
    rowEntity->AddComponent<engine::Image>()->SetColor(kInfoRowColors[tab->_values.size() % 2]);
    // The temporary string lives until the end of this statement, so its characters stay valid for
    // the whole call.
    engine::Text* name = WordsLabel(runtime, *rowEntity, std::string(line.labelKeyword).c_str(), 28,
                                    engine::Alignment::MiddleLeft);
    name->SetColor(kDimInk);
    auto* nameRect = name->entity().GetComponent<engine::RectTransform>();
    nameRect->SetAnchors({0, 0}, {kInfoLabelShare, 1});
    engine::Text* value = Label(runtime, *rowEntity, "", 28, engine::Alignment::MiddleLeft);
    value->SetWrap(false);
    value->SetBestFit(true);  // a long level name shrinks rather than runs off the row
    value->SetBestFitSizes(16, 28);
    value->entity().GetComponent<engine::RectTransform>()->SetAnchors({kInfoLabelShare, 0}, {1, 1});
    tab->_values.emplace_back(value);
  }
}

// The controls' buttons, two to a row.
void BuildControlTab(engine::Runtime& runtime, engine::Entity& tabs, KelDebuggerLogTab* logTab) {
  engine::RectTransform* area = Stretched(runtime, tabs, "ControlTab", 0, 0, 0, 0);
  auto* tab = area->entity().AddComponent<KelDebuggerControlTab>();
  // The control that clears the log reaches the log tab through this field and refuses when it is
  // null.
  tab->_logTab = logTab;
  int index = 0;
  // Buttons are pushed in the order of Controls(), because the control tab uses one index for both
  // the button and its action.
  for (const KelDebuggerControl& control : KelDebuggerControlTab::Controls()) {
    const int column = index % 2;
    const int row = index / 2;
    // Column 0 is anchored to the area's top left corner and column 1 to its top right, so the x
    // offset changes sign. Index 3 is column 1, row 1: x is -(235 + 20) = -255 and y is -(65 + 20
    // + 160) = -245.
    engine::Button* button =
        FaceButton(runtime, area->entity(), std::string(control.keyword).c_str(),
                   {static_cast<float>(column), 1},
                   {(column == 0 ? 1.0f : -1.0f) * (kControlWidth / 2 + kControlMargin),
                    -(kControlHeight / 2 + kControlMargin +
                      static_cast<float>(row) * (kControlHeight + kControlGap))},
                   {kControlWidth, kControlHeight});
    // The words are left to KelDebuggerControlTab::ShowLabels, which chooses the keyword by the
    // state of the switch.
    engine::Text* label =
        WordsLabel(runtime, button->entity(), "", 34, engine::Alignment::MiddleCenter);
    label->SetBold(true);
    tab->_buttons.push_back({button, button->entity().GetComponent<engine::Image>(), label});
    ++index;
  }
}

KelDebuggerLogTab* BuildLogTab(engine::Runtime& runtime, engine::Entity& tabs) {
  engine::RectTransform* area = Stretched(runtime, tabs, "LogTab", 0, 0, 0, 0);
  auto* tab = area->entity().AddComponent<KelDebuggerLogTab>();
  engine::RectTransform* toggles = Stretched(runtime, area->entity(), "Toggles", 0, 0, 0, 0);
  // Turns the stretched rectangle into a strip along the top. With both anchors at height 1 the
  // size delta's y is the height itself, and the pivot on the top edge makes the strip hang down
  // from there.
  toggles->SetAnchors({0, 1}, {1, 1});
  toggles->SetPivot({0.5f, 1});
  toggles->SetSizeDelta({0, kToggleRowHeight});
  toggles->SetAnchoredPosition({0, 0});
  // Toggles 300 wide, centred at -320, 0 and 320, leave gaps of 20 and span 940 units, within the
  // 1000 of the tab area at the reference width.
  tab->_logToggleButton = ToggleButton(runtime, toggles->entity(), KelDebuggerLogKind::Log, -320,
                                       "debugger.log", {0.36f, 0.38f, 0.44f, 1});
  tab->_warningToggleButton = ToggleButton(runtime, toggles->entity(), KelDebuggerLogKind::Warning,
                                           0, "debugger.warning", {0.62f, 0.47f, 0.10f, 1});
  tab->_errorToggleButton = ToggleButton(runtime, toggles->entity(), KelDebuggerLogKind::Error, 320,
                                         "debugger.error", {0.66f, 0.17f, 0.16f, 1});

  // Takes the room between the toggles and the stack trace, 10 units clear of both: 90 + 10 = 100
  // from the top and 260 + 10 = 270 from the bottom. Both insets follow the height constants, so
  // changing those keeps the parts from overlapping.
  engine::RectTransform* view = Stretched(runtime, area->entity(), "Rows", 0, 0,
                                          kToggleRowHeight + 10, kStackTraceHeight + 10);
  view->entity().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.35f});
  view->entity().AddComponent<engine::RectMask>();
  auto* scroll = view->entity().AddComponent<engine::ScrollRect>();
  engine::Entity* contentEntity = runtime.CreateEntity("Content", &view->entity());
  auto* content = contentEntity->AddComponent<engine::RectTransform>();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0, 1});      // a row wider than the view is cut on the right, not both sides
  content->SetSizeDelta({0, 0});  // as wide as the view, not a new rectangle's 100 units wider
  auto* column = contentEntity->AddComponent<engine::VerticalLayoutGroup>();
  column->SetStretchAcross(true);
  column->SetFitToContent(true);
  scroll->SetContent(content);
  tab->_content = contentEntity;
  // The function holds a reference to the runtime, which therefore has to outlive the log tab's
  // use of it.
  tab->_kelDebuggerLogUnitTemplate = [&runtime](engine::Entity& container) {
    return MakeRow(runtime, container);
  };

  engine::RectTransform* trace = Stretched(runtime, area->entity(), "StackTrace", 0, 0, 0, 0);
  // The mirror of the toggles' strip: anchored along the bottom edge with the pivot there, so its
  // height rises from that edge.
  trace->SetAnchors({0, 0}, {1, 0});
  trace->SetPivot({0.5f, 0});
  trace->SetSizeDelta({0, kStackTraceHeight});
  trace->entity().AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.5f});
  trace->entity().AddComponent<engine::RectMask>();  // a long trace shows its first lines
  engine::Text* label = Label(runtime, trace->entity(), "", 22, engine::Alignment::UpperLeft);
  // Unlike the rows, the trace may take several lines; it starts at the top left, so the mask cuts
  // its end.
  label->SetWrap(true);
  tab->_stackTraceMessage = label;
  return tab;
}

}  // namespace

KelDebugger* BuildKelDebugger(engine::Runtime& runtime, std::function<glm::ivec2()> windowPoints) {
  engine::Entity* root = runtime.CreateEntity("KelDebugger");
  root->SetActive(false);  // woken once its fields are set
  runtime.DontDestroyOnLoad(root);
  root->AddComponent<engine::RectTransform>();
  auto* canvas = root->AddComponent<engine::Canvas>();
  canvas->SetScaleMode(engine::Canvas::ScaleMode::ScaleWithScreenSize);
  canvas->SetReferenceResolution({1080, 1920});
  // A match of 0 scales by width: 1080 units span the screen's width, while its height in units
  // varies with the screen's shape. Sideways sums can rely on the reference size; vertical ones
  // cannot.
  canvas->SetMatchWidthOrHeight(0);
  canvas->SetSortOrder(kConsoleSortOrder);
  auto* debugger = root->AddComponent<KelDebugger>();

  // Centred 70 units from the left edge and 110 wide, the button covers x 15 to 125, with its
  // centre 1300 above the bottom.
  engine::RectTransform* open =
      Placed(runtime, *root, "OpenButton", {0, 0}, {70, 1300}, {110, 110});
  auto* openFace = open->entity().AddComponent<engine::Image>();
  openFace->SetShape(engine::Image::Shape::RoundedRectangle);
  // Half of the button's 110 units, which rounds the square into a circle.
  openFace->SetCornerRadius(55);
  openFace->SetColor({0.10f, 0.11f, 0.14f, 0.75f});
  Glyph(runtime, open->entity(), kConsoleGlyph, 56);
  debugger->_openButton = open->entity().AddComponent<KelDebuggerOpenButton>();

  engine::RectTransform* frame = Stretched(runtime, *root, "MainFrame", 24, 24, 90, 90);
  frame->entity().AddComponent<engine::Image>()->SetColor(kWindowColor);
  debugger->_mainFrame = &frame->entity();
  // A child of the root and not of the frame, which is why KelDebugger shows and hides it
  // separately. Its right edge is 84 - 50 = 34 from the canvas's and its top edge 150 - 50 = 100
  // below it; with the frame's margins of 24 and 90 it sits 10 units inside the frame's top right
  // corner.
  engine::Button* close =
      FaceButton(runtime, *root, "CloseButton", {1, 1}, {-84, -150}, {100, 100});
  Glyph(runtime, close->entity(), kCloseGlyph, 48);
  debugger->_closeButton = close;

  engine::RectTransform* header = Stretched(runtime, frame->entity(), "Tabs", 0, 0, 0, 0);
  header->SetAnchors({0, 1}, {1, 1});
  header->SetPivot({0.5f, 1});
  header->SetSizeDelta({0, kHeaderHeight});
  header->SetAnchoredPosition({0, 0});
  auto* tabManager = frame->entity().AddComponent<KelDebuggerTabManager>();
  // Pairs a tab button's keyword and position with the manager's field that receives it, through a
  // pointer to member. At 250 wide the buttons cover 25 to 275, 295 to 545 and 565 to 815, ending
  // before the close button, which starts at 922 in a frame 1032 wide.
  const struct {
    const char* keyword;
    float x;
    engine::Ref<engine::Button> KelDebuggerTabManager::*field;
  } tabButtons[] = {{"debugger.system", 150, &KelDebuggerTabManager::_systemInfoTabButton},
                    {"debugger.logs", 420, &KelDebuggerTabManager::_logsTabButton},
                    {"debugger.control", 690, &KelDebuggerTabManager::_controlTabButton}};
  for (const auto& tab : tabButtons) {
    engine::Button* button =
        FaceButton(runtime, header->entity(), tab.keyword, {0, 0.5f}, {tab.x, 0}, {250, 84});
    WordsLabel(runtime, button->entity(), tab.keyword, 34, engine::Alignment::MiddleCenter)
        ->SetBold(true);
    tabManager->*tab.field = button;
  }
  debugger->_tabManager = tabManager;

  engine::RectTransform* tabs =
      Stretched(runtime, frame->entity(), "TabArea", 16, 16, kHeaderHeight + 10, 16);
  // The function is moved on here, so windowPoints must not be used below this line.
  BuildSystemTab(runtime, tabs->entity(), std::move(windowPoints));
  KelDebuggerLogTab* logTab = BuildLogTab(runtime, tabs->entity());
  BuildControlTab(runtime, tabs->entity(), logTab);

  // Activation lets Awake run, so the fields have to be set by now. Awake passes over a null
  // reference without a word: a button stored after this point would stay unconnected.
  root->SetActive(true);
  return debugger;
}

}  // namespace vantaro
