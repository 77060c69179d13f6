// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Texts of the template files that have no number in the message table, in Catalan and
// Spanish by the current language.
#include <string>

namespace padix {

bool idioma_es_castella();

// The description shown after a read error's number.
std::string descripcio_error(int code);
// A character that Windows-1252 cannot hold; where = 0 for the template's fields, else the area.
std::string text_caracter_no_desable(char32_t c, int where);
// Why a write failed, from its errno value.
std::string text_errno(int err);
// The save failed: the old file is untouched.
std::string text_no_desat(const std::string& path, const std::string& reason);
// A header of an MS-DOS template with a page count outside 1..144.
std::string text_pagines_dos(int pages);
// The cover picture could not be copied beside the new template.
std::string text_caratula_no_copiada(const std::string& name, const std::string& reason);

// A file Padix cannot open as a template: what is wrong with it and the kinds Padix reads.
// kind_known: the name ends in .pxw or .pxd but the contents are not a template.
std::string text_no_es_plantilla(const std::string& name, bool kind_known);

}  // namespace padix
