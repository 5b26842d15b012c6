#include "engine/extras/text/MarkdownText.h"

#include "engine/assets/ComponentRegistry.h"
#include "engine/extras/text/MarkdownRenderer.h"

namespace engine {

QUIMBLY_REGISTER_COMPONENT(MarkdownText);

void MarkdownText::SetSource(std::string source) {
    source_ = std::move(source);
    Render();
}

void MarkdownText::Render() {
    if (text) text->SetText(MarkdownRenderer::Render(source_).ToMarkup());
}

} // namespace engine
