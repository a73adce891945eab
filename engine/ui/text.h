#pragma once
// A text label: a string drawn in its rectangle at a font size, aligned at one of nine places,
// wrapped at its width or not, optionally shrunk or grown to fit (best fit), optionally styled
// by rich-text tags (off by default, so what a player typed is never parsed).
// A text shown to a player names a keyword instead of its words (the template's "keyword", or
// SetKeyword from code with the arguments of its "{0}" placeholders): it reads its words from
// the TextCatalog when the keyword is set and again, once, after the catalog's words changed
// (another language). SetText shows words as they are (numbers, names) and drops the keyword.
// Layout is measured with FontMetrics::Current() and kept until something it depends on
// changes (the text, a style field, the rectangle's size or the metrics).
#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/alignment.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace engine {

template <class T>
class FieldList;  // engine/assets/field_list.h

class Text final : public Graphic {
 public:
  const std::string& GetText() const {
    ReadKeyword();
    return _text;
  }
  void SetText(std::string text);
  // Shows the catalog's words for the keyword, its "{N}" placeholders filled from `args`.
  void SetKeyword(std::string keyword, std::vector<std::string> args = {});
  const std::string& Keyword() const { return _keyword; }
  const std::vector<std::string>& KeywordArguments() const { return _keywordArgs; }
  const std::string& Font() const { return _font; }
  void SetFont(std::string font) { _font = std::move(font); }
  int FontSize() const { return _fontSize; }
  void SetFontSize(int size);
  bool Bold() const { return _bold; }
  void SetBold(bool on) { Change(_bold, on); }
  Alignment GetAlignment() const { return _alignment; }
  void SetAlignment(Alignment a) { Change(_alignment, a); }
  bool Wrap() const { return _wrap; }
  void SetWrap(bool on) { Change(_wrap, on); }
  bool RichText() const { return _richText; }
  void SetRichText(bool on) { Change(_richText, on); }
  bool BestFit() const { return _bestFit; }
  void SetBestFit(bool on) { Change(_bestFit, on); }
  // An outline around every glyph, so a caption holds over any background: its colour (alpha 0:
  // none) and its width in canvas units.
  const Color& OutlineColor() const { return _outlineColor; }
  void SetOutlineColor(Color color) { _outlineColor = color; }
  float OutlineWidth() const { return _outlineWidth; }
  void SetOutlineWidth(float width) { _outlineWidth = width < 0 ? 0 : width; }
  bool HasOutline() const { return _outlineColor.a > 0 && _outlineWidth > 0; }
  int BestFitMinSize() const { return _bestFitMin; }
  int BestFitMaxSize() const { return _bestFitMax; }
  void SetBestFitSizes(int minSize, int maxSize);

  // What is shown (tags removed when rich text is on) and its styled runs.
  const std::string& ShownText() const {
    Refresh();
    return _shown;
  }
  const std::vector<TextRun>& Runs() const {
    Refresh();
    return _runs;
  }
  // The font size used: the font size, or what best fit chose.
  int ResolvedFontSize() const {
    Refresh();
    return _resolvedSize;
  }
  // Lines and glyphs placed in the widget's local space (relative to its pivot), aligned.
  const TextLayout& Layout() const {
    Refresh();
    return _layout;
  }
  // The width and height the laid-out text takes.
  Vec2 MeasuredSize() const { return Layout().size; }
  // The width the text would take on one line per explicit break, unwrapped.
  float PreferredWidth() const;

  // Designer fields, for templates.
  static void Describe(FieldList<Text>& fields);

 private:
  template <class T>
  void Change(T& field, const T& value) {
    if (field == value) return;
    field = value;
    ++_version;
  }
  void Refresh() const;
  // Looks the keyword up when the catalog changed since it was last read.
  void ReadKeyword() const;
  void SetKeywordField(std::string keyword) { SetKeyword(std::move(keyword)); }
  // Each alone, in any order: the range is read as [min, max(min, max)].
  void SetBestFitMinField(int size) { Change(_bestFitMin, size < 1 ? 1 : size); }
  void SetBestFitMaxField(int size) { Change(_bestFitMax, size < 1 ? 1 : size); }
  bool Fits(int size, Vec2 room) const;

  mutable std::string _text;
  std::string _keyword;  // empty: the text is shown as set
  std::vector<std::string> _keywordArgs;
  mutable unsigned _readCatalog = 0;  // the catalog version the keyword was last read at
  std::string _font;
  int _fontSize = 36;
  bool _bold = false;
  Alignment _alignment = Alignment::UpperLeft;
  bool _wrap = true;
  bool _richText = false;
  bool _bestFit = false;
  Color _outlineColor{0, 0, 0, 0};
  float _outlineWidth = 0;
  int _bestFitMin = 10;
  int _bestFitMax = 40;
  mutable unsigned _version = 1;

  // Cache of the layout and what it was made from.
  mutable unsigned _laidOutVersion = 0;
  mutable unsigned _laidOutMetrics = 0;
  mutable Rect _laidOutRect{{0, 0}, {-1, -1}};
  mutable std::string _shown;
  mutable std::vector<TextRun> _runs;
  mutable TextLayout _layout;
  mutable int _resolvedSize = 0;
};

}  // namespace engine
