// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/qt/qt_picture.h"

namespace padix::platform {

void QtClipboard::clear() { QGuiApplication::clipboard()->clear(); }

void QtClipboard::set_text(const std::string& utf8) {
  QGuiApplication::clipboard()->setText(QString::fromStdString(utf8));
}

void QtClipboard::set_picture(std::shared_ptr<const Picture> picture) {
  QClipboard* c = QGuiApplication::clipboard();
  const auto* qt = dynamic_cast<const QtPicture*>(picture.get());
  if (!qt || qt->image().isNull()) {
    c->clear();
    return;
  }
  c->setImage(qt->image());
}

std::optional<std::string> QtClipboard::text() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasText()) return std::nullopt;
  return data->text().toStdString();
}

bool QtClipboard::has_picture() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  return data && data->hasImage();
}

}  // namespace padix::platform
