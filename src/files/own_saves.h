// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Every template this user's editor writes is reported here, so the trust store can take it
// for the user's own work.
#include <functional>
#include <string>
#include <string_view>

namespace padix {

using AvisDesada = std::function<void(const std::string& local_path, std::string_view bytes)>;

// Who hears of the saves (one listener; an empty function stops it).
void en_desar_plantilla(AvisDesada listener);
// Called once a template's bytes are safely on disk at `local_path`.
void plantilla_desada(const std::string& local_path, std::string_view bytes);

}  // namespace padix
