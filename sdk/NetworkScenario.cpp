/*
 * Checks and converts the network section in one pass, returning the first problem as a text that
 * starts with the full path of the bad member. Read handles the top-level members and hands each
 * entry of answers to ReadAnswer. Unknown members are errors, and absent ones leave the output as
 * the caller passed it. Members are written as they are accepted, so after an error the output may
 * be partly filled and should not be used.
 */
#include "sdk/NetworkScenario.h"

namespace sdk {

namespace {

/// The error of a member that is not of the named kind.
std::string NotA(const std::string& path, const char* kind) {
    return path + " must be " + kind;
}

std::optional<std::string> ReadAnswer(const std::string& path, const nlohmann::json& entry,
                                      engine::SimulatedAnswer& out) {
    if (!entry.is_object()) return NotA(path, "an object");
    for (const auto& [key, value] : entry.items()) {
        const auto member = path + "." + key;
        if (key == "status") {
            // The type test must come first, because get throws on a value that is not a number.
            // 599 passes and 600 is refused; 200.0 is refused too, since JSON parsing makes it a
            // floating-point number.
            if (!value.is_number_integer() || value.get<long>() < 0 || value.get<long>() > 599)
                return NotA(member, "an HTTP status from 0 to 599");
            out.status = value.get<long>();
        } else if (key == "body" || key == "contentType") {
            if (!value.is_string()) return NotA(member, "a text");
            (key == "body" ? out.body : out.contentType) = value.get<std::string>();
        } else if (key == "delay") {
            if (!value.is_number() || value.get<double>() < 0)
                return NotA(member, "a number of seconds of at least 0");
            out.delaySeconds = value.get<double>();
        } else {
            return member + " is not a member of an answer (status, body, contentType, delay)";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> NetworkScenario::Read(const nlohmann::json& section,
                                                 engine::SimulatedNetworkDefinition& out) {
    const std::string path = "network";
    if (!section.is_object()) return NotA(path, "an object");
    for (const auto& [key, value] : section.items()) {
        const auto member = path + "." + key;
        if (key == "online") {
            if (!value.is_boolean()) return NotA(member, "true or false");
            out.online = value.get<bool>();
        } else if (key == "goesOfflineAt") {
            if (!value.is_number() || value.get<double>() < 0)
                return NotA(member, "a number of seconds of at least 0");
            out.goesOfflineAt = value.get<double>();
        } else if (key == "answers") {
            if (!value.is_object()) return NotA(member, "an object from address to answer");
            for (const auto& [url, entry] : value.items()) {
                engine::SimulatedAnswer answer;
                // For an entry named a with a bad status, the error begins
                // network.answers["a"].status, so the member can be found in the file.
                if (auto error = ReadAnswer(member + "[\"" + url + "\"]", entry, answer))
                    return error;
                // An answer is stored only after it was read completely; it replaces one already
                // held for the same address.
                out.answers[url] = std::move(answer);
            }
        } else {
            return member + " is not a member of the network (online, goesOfflineAt, answers)";
        }
    }
    return std::nullopt;
}

} // namespace sdk
