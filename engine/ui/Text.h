#pragma once

#include "engine/ui/Graphic.h"

#include <string>
#include <utility>

namespace engine {

/// A UI text in one font and size, tinted by its colour. Nothing is laid out or rendered; with
/// auto-size on, the renderer would fit the size between the bounds.
class Text : public Graphic {
public:
    ~Text() override;

    const std::string& GetText() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    /// The font's name; empty for the default font.
    const std::string& FontName() const { return fontName_; }
    void SetFontName(std::string name) { fontName_ = std::move(name); }
    /// Points; 14 by default.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int size) { fontSize_ = size; }
    /// Off by default; the bounds are 10 and 40 points unless set.
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool autoSize) { autoSize_ = autoSize; }
    int MinFontSize() const { return minFontSize_; }
    int MaxFontSize() const { return maxFontSize_; }
    void SetAutoSizeBounds(int minSize, int maxSize) {
        minFontSize_ = minSize;
        maxFontSize_ = maxSize;
    }

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        Graphic::DescribeFields(fields);
        fields.Add("text", &Text::text_)
            .Add("fontName", &Text::fontName_)
            .Add("fontSize", &Text::fontSize_)
            .Add("autoSize", &Text::autoSize_)
            .Add("minFontSize", &Text::minFontSize_)
            .Add("maxFontSize", &Text::maxFontSize_);
    }

protected:
    std::string text_;
    std::string fontName_;
    int fontSize_ = 14;
    bool autoSize_ = false;
    int minFontSize_ = 10;
    int maxFontSize_ = 40;
};

} // namespace engine
