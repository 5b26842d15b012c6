#include "engine/text/Culture.h"

#include "engine/application/Application.h"

#include <array>
#include <atomic>

namespace engine {

namespace {

// The device cultures the engine writes like their platforms do; any other falls back to the
// invariant culture.
const std::array<Culture, 10>& KnownCultures() {
    static const std::array<Culture, 10> cultures{{
        {},
        {"en-US", ".", ",", "M/d/yyyy", "h:mm:ss tt", "h:mm tt", "AM", "PM"},
        {"en-GB", ".", ",", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "am", "pm"},
        {"de-DE", ",", ".", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", "AM", "PM"},
        {"fr-FR", ",", "\u202F", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "AM", "PM"},
        {"es-ES", ",", ".", "d/M/yyyy", "H:mm:ss", "H:mm", "a. m.", "p. m."},
        {"it-IT", ",", ".", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "AM", "PM"},
        {"pt-BR", ",", ".", "dd/MM/yyyy", "HH:mm:ss", "HH:mm", "AM", "PM"},
        {"ru-RU", ",", "\u00A0", "dd.MM.yyyy", "HH:mm:ss", "HH:mm", "AM", "PM"},
        {"tr-TR", ",", ".", "d.MM.yyyy", "HH:mm:ss", "HH:mm", "\u00D6\u00D6", "\u00D6S"},
    }};
    return cultures;
}

std::string_view LanguagePart(std::string_view name) {
    return name.substr(0, name.find('-'));
}

std::atomic<const Culture*> chosenCulture{nullptr};

} // namespace

const Culture& Culture::Invariant() {
    return KnownCultures().front();
}

const Culture& Culture::Current() {
    if (const Culture* chosen = chosenCulture.load(std::memory_order_acquire)) return *chosen;
    const Culture* device = Find(Application::UiCultureName());
    return device ? *device : Invariant();
}

void Culture::SetCurrent(const Culture* culture) {
    chosenCulture.store(culture, std::memory_order_release);
}

const Culture* Culture::Find(std::string_view name) {
    for (const auto& culture : KnownCultures()) {
        if (culture.name == name) return &culture;
    }
    if (name.empty()) return nullptr;
    for (const auto& culture : KnownCultures()) {
        if (!culture.name.empty() && LanguagePart(culture.name) == LanguagePart(name))
            return &culture;
    }
    return nullptr;
}

} // namespace engine
