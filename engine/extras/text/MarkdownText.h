#pragma once

#include "engine/assets/FieldCodec.h"
#include "engine/object/Component.h"
#include "engine/ui/Text.h"

#include <string>

namespace engine {

/// Shows a markdown source in a text element, rendered safely (see MarkdownRenderer) as the
/// element's markup.
class MarkdownText : public Component {
public:
    const std::string& Source() const { return source_; }
    /// Stores the source and renders it into `text`.
    void SetSource(std::string source);

    /// The element the rendering goes to.
    Ref<Text> text;

    template <class Owner> static void DescribeFields(FieldList<Owner>& fields) {
        fields.Add("text", &MarkdownText::text).Add("source", &MarkdownText::source_);
    }

protected:
    void OnCreate() override { Render(); }

private:
    void Render();

    std::string source_;
};

} // namespace engine
