// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The folder list of the trusted folders and the pictogram folders: a folder is listed once,
// Remove takes the selected one, and the list comes back in its order.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QPushButton>

#include "dialogs/folder_list_editor.h"
#include "unit/app/app_fixture.h"

namespace padix::dialogs {
namespace {

using Folders = std::vector<std::string>;

TEST(FolderListEditor, AddsEachFolderOnceAndRemovesTheSelectedOne) {
  app::qt();
  FolderListEditor editor(nullptr, {"/home/mestra/fotos", "/srv/pictos"}, "Carpetes", "Tria", "Afegir",
                          "Treure");
  EXPECT_EQ(editor.folders(), (Folders{"/home/mestra/fotos", "/srv/pictos"}));
  for (const char* f : {"/srv/pictos", "", "/mnt/usb/imatges"}) editor.add_folder(f);
  EXPECT_EQ(editor.folders(), (Folders{"/home/mestra/fotos", "/srv/pictos", "/mnt/usb/imatges"}));

  auto* list = editor.findChild<QListWidget*>("lstCarpetes");
  ASSERT_NE(list, nullptr);
  list->setCurrentRow(1);
  editor.findChild<QPushButton*>("cmdTreu")->click();
  EXPECT_EQ(editor.folders(), (Folders{"/home/mestra/fotos", "/mnt/usb/imatges"}));
  // Nothing selected: Remove leaves the list as it is.
  list->setCurrentRow(-1);
  editor.remove_current();
  EXPECT_EQ(editor.folders().size(), 2u);
}

}  // namespace
}  // namespace padix::dialogs
