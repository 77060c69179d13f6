// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// The companion file of a template: the areas' looks and the pages' own pictures, in JSON,
// beside the template file under its name with ".json" added (PLANTILLA.pxw.json). The
// template file itself keeps only its own items, so other readers of it see no change.
#include <optional>
#include <string>
#include <string_view>

#include "common/path_resolver.h"
#include "model/template.h"

namespace padix {

inline constexpr const char* kLooksFormat = "padix-looks";
inline constexpr int kLooksVersion = 1;
// A companion bigger than this is not read: looks are a few hundred bytes an area.
inline constexpr std::size_t kMaxLooksBytes = 16u << 20;

// The companion's local path for a template's local path.
std::string fitxer_aspecte(const std::string& template_local);

// True when the template has anything the companion holds.
bool te_aspecte(const Template& t);

// The companion's bytes for the template. Picture names are written relative to t.folder when
// the file lies in it.
std::string aspecte_a_bytes(const Template& t);

// Puts the looks and page pictures of companion bytes onto the template's areas and pages.
// An entry names its area by number and by corners and page: when the area of that number is
// not the same (the template file was changed by another program), the look goes to the one
// area with those corners, or nowhere. nullopt on success, else what is wrong (English, for
// the message that names the file); nothing is changed then.
std::optional<std::string> llegeix_aspecte(std::string_view bytes, Template& t);

// Writes the companion beside the template file, crash-safely; a template without looks
// removes a companion left from before. 0 or the errno value.
int escriu_aspecte(const Template& t, const std::string& template_local);

// Reads the companion beside the template file, when there is one. nullopt when there is
// none or it was read; else what is wrong (the template keeps no look then).
std::optional<std::string> carrega_aspecte(const PathResolver& paths, Template& t, const std::string& template_local);

// A colour as "#rrggbb" and back (also "rgb(r, g, b)" and "rgba(r, g, b, a)").
std::string color_a_text(Rgb c);
std::optional<Rgb> text_a_color(std::string_view s);

}  // namespace padix
