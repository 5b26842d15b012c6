#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace services {

/// The text of a language file: lines of a key, " = " and a value.
///
/// For the first "=" of a line at position i (a line without one, or starting with it, is
/// skipped): when the line goes on past i + 1, the key is the line's first i - 1 characters and
/// the value everything from i + 2 (it may hold "="); so the characters around "=" are dropped,
/// blanks in a well-formed line. Otherwise the line has no translation and is reported. Lines end
/// at "\r\n", "\n" or "\r". A repeated key keeps its first value.
class LanguageFile {
public:
    LanguageFile() = delete;

    using EmptyTranslationHandler = std::function<void(std::string_view line)>;

    static std::map<std::string, std::string> Parse(std::string_view text,
                                                    const EmptyTranslationHandler& onEmpty);
};

} // namespace services
