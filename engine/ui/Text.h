#pragma once
// A UTF-8 label: size, colour, alignment, wrapping and the rich-text tags <color>, <b>, <size>
// (which a text can turn off to show them literally).
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutDirty.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextLayout.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
  public:
    enum class HorizontalOverflow { Wrap, Overflow };
    enum class VerticalOverflow { Truncate, Overflow };

    Text();

    const std::string& text() const { return text_; }
    void SetText(std::string t) { SetLayoutValue(*this, text_, std::move(t)); }
    float fontSize() const { return fontSize_; }
    void SetFontSize(float s) { SetLayoutValue(*this, fontSize_, s); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { alignment_ = a; }
    bool supportRichText() const { return richText_; }
    void SetSupportRichText(bool on) { SetLayoutValue(*this, richText_, on); }
    bool bold() const { return bold_; }
    void SetBold(bool b) { SetLayoutValue(*this, bold_, b); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float s) { SetLayoutValue(*this, lineSpacing_, s); }
    HorizontalOverflow horizontalOverflow() const { return hOverflow_; }
    void SetHorizontalOverflow(HorizontalOverflow o) { SetLayoutValue(*this, hOverflow_, o); }
    VerticalOverflow verticalOverflow() const { return vOverflow_; }
    void SetVerticalOverflow(VerticalOverflow o) { vOverflow_ = o; }
    // The face of the font library it is measured and drawn in; empty for the default one.
    const std::string& font() const { return font_; }
    void SetFont(std::string face) { SetLayoutValue(*this, font_, std::move(face)); }
    // An outline around the glyphs, `width` in the text's units (0: none).
    Color outlineColor() const { return outlineColor_; }
    float outlineWidth() const { return outlineWidth_; }
    void SetOutline(Color color, float width) {
        outlineColor_ = color;
        outlineWidth_ = width;
    }

    // The lines as they are drawn, in the text's local units (relative to its pivot).
    TextLayout LayoutLocal() const;

    void Draw(UiDrawContext& ctx) override;

    float preferredWidth() const override;
    float preferredHeight() const override;

  private:
    std::vector<TextSpan> Spans() const;

    std::string text_;
    std::string font_;
    Color outlineColor_ = Color::clear();
    float outlineWidth_ = 0;
    float fontSize_ = 14;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool richText_ = true;
    bool bold_ = false;
    float lineSpacing_ = 1.0f;
    HorizontalOverflow hOverflow_ = HorizontalOverflow::Wrap;
    VerticalOverflow vOverflow_ = VerticalOverflow::Truncate;
};

}  // namespace engine
