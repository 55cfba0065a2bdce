/*
 * Turns the text of a reel script into stops and hands them out one spin at a time. Parse checks
 * the whole script first and throws at the first bad spin, so no partly valid script gets through.
 * Next then walks the stored spins with a counter that only moves forward.
 */
#include "tools/devserver/DevReels.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/Log.h"
#include "server/protocol/Enums.h"
#include "tools/devserver/DevBandit.h"

namespace Varko::DevServer {

namespace {

/// The pieces of `text` between separators (an empty text has none).
std::vector<std::string_view> Split(std::string_view text, char separator) {
    // The pieces are views into the text, which must outlive them. Neighbouring separators give an
    // empty piece, and so does a trailing one.
    std::vector<std::string_view> pieces;
    if (text.empty()) return pieces;
    while (true) {
        const std::size_t at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) break;
        text.remove_prefix(at + 1);
    }
    return pieces;
}

/// The symbols the machines' strip carries, each once, in strip order.
std::vector<std::string_view> StripSymbols() {
    // The linear search keeps the order of first appearance, which the error message then shows.
    std::vector<std::string_view> symbols;
    for (const std::string_view symbol : Split(DevBandit::Barrel, ',')) {
        if (std::find(symbols.begin(), symbols.end(), symbol) == symbols.end()) symbols.push_back(symbol);
    }
    return symbols;
}

}  // namespace

std::vector<DevReels::Stops> DevReels::Parse(std::string_view script) {
    std::vector<Stops> spins;
    for (const std::string_view spin : Split(script, '/')) {
        const std::vector<std::string_view> symbols = Split(spin, ',');
        // A trailing '/' leaves an empty spin with no symbols, so it is refused here too.
        if (symbols.size() != 3) throw std::invalid_argument("--reels: a spin is three symbols, not \"" + std::string(spin) + "\"");
        Stops stops{};
        for (std::size_t i = 0; i < stops.size(); ++i) {
            // Two checks in turn: the name must be a known symbol, and then the strip must carry
            // it.
            BrisenKovald::Enums::BanditSlot symbol{};
            if (!BrisenKovald::Enums::TryParse(symbols[i], symbol)) {
                throw std::invalid_argument("--reels: no symbol \"" + std::string(symbols[i]) + "\"");
            }
            // A stop the strip lacks is one the client cannot find on its reels: refused now,
            // not as a failed spin in the client.
            const std::vector<std::string_view> strip = StripSymbols();
            if (std::find(strip.begin(), strip.end(), symbols[i]) == strip.end()) {
                std::string carried;
                for (const std::string_view symbol : strip) carried += (carried.empty() ? "" : ", ") + std::string(symbol);
                throw std::invalid_argument("--reels: the slot machines' reels carry no \"" + std::string(symbols[i]) +
                                            "\"; they carry " + carried);
            }
            stops[i] = static_cast<std::int32_t>(symbol);
        }
        spins.push_back(stops);
    }
    return spins;
}

bool DevReels::Next(Stops& stops) {
    if (used >= spins.size()) return false;
    // The counter moves before the log line, so the first of three spins is reported as 1 of 3.
    stops = spins[used++];
    Engine::Log::InfoF("[DevServer] [Reels] scripted spin {0} of {1}", used, spins.size());
    return true;
}

}  // namespace Varko::DevServer
