#pragma once

// The scrub a scratch card's cover is erased with, shared by the families that erase.

#include "tools/levelgen/LevelGen.h"

#include <vector>

namespace levelgen::Scrub {

/// The scratch card's brush radius (its default).
constexpr float kBrush = 40.f;
/// The path runs this far inside the cover's edges; the brush reaches past them by the rest.
constexpr float kInset = kBrush / 2;

/// A zig-zag over the cover, top row first: every point of it lies within the brush of a
/// row, so following it erases all of the cover.
std::vector<Point> Path(Point centre, Point size);

} // namespace levelgen::Scrub
