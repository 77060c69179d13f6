// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "app/area_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <nlohmann/json.hpp>

namespace padix::app {

namespace {

using nlohmann::json;

json to_json(const AreaRecord& a) {
  return {{"x0", a.x0},       {"y0", a.y0},     {"x1", a.x1},       {"y1", a.y1},
          {"clipKind", a.clipKind}, {"clipFile", a.clipFile}, {"text", a.text},
          {"repeat", a.repeat ? 1 : 0}, {"auxPath", a.auxPath}};
}

i16 coord(const json& j, const char* key) {
  const auto it = j.find(key);
  if (it == j.end() || !it->is_number_integer()) return 0;
  return static_cast<i16>(std::clamp<long long>(it->get<long long>(), -32768, 32767));
}

std::string text(const json& j, const char* key) {
  const auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

void copia_arees(const std::vector<AreaRecord>& areas) {
  if (areas.empty()) return;
  json list = json::array();
  QString plain;
  for (const AreaRecord& a : areas) {
    list.push_back(to_json(a));
    if (!plain.isEmpty()) plain += '\n';
    plain += QString::fromStdString(a.text);
  }
  auto* data = new QMimeData;
  data->setData(kAreaMimeType, QByteArray::fromStdString(list.dump()));
  data->setText(plain);
  QGuiApplication::clipboard()->setMimeData(data);
}

std::vector<AreaRecord> arees_copiades() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasFormat(kAreaMimeType)) return {};
  // Another program may have put anything there: a list of objects is taken, nothing else.
  const json list = json::parse(data->data(kAreaMimeType).toStdString(), nullptr, false);
  if (!list.is_array()) return {};
  std::vector<AreaRecord> out;
  for (const json& j : list) {
    if (!j.is_object()) continue;
    AreaRecord a;
    a.x0 = coord(j, "x0"), a.y0 = coord(j, "y0"), a.x1 = coord(j, "x1"), a.y1 = coord(j, "y1");
    a.clipKind = coord(j, "clipKind") == 1 ? 1 : 0;
    a.clipFile = text(j, "clipFile");
    a.text = text(j, "text");
    a.repeat = coord(j, "repeat") != 0;
    a.auxPath = text(j, "auxPath");
    a.clamp_corners();
    out.push_back(std::move(a));
  }
  return out;
}

}  // namespace padix::app
