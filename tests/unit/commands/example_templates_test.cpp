// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The installed example templates: what data/exemples holds is what the program's own writer
// makes of them, they open without a message, and every area runs: words and letters typed,
// speech spoken, pages changed.
#include <gtest/gtest.h>

#include "files/example_templates.h"
#include "files/pxw_format.h"
#include "files/template_file.h"
#include "platform/file_io.h"
#include "unit/commands/commands_fixture.h"

namespace padix::testing_support {
namespace {

class Examples : public CommandTest {
 protected:
  TempDir dir;
};

TEST_F(Examples, InstalledExamplesOpenAndEveryAreaRuns) {
  const std::string folder = std::string(PADIX_SOURCE_DIR) + "/data/" + kCarpetaExemples;
  const auto examples = plantilles_exemple();
  ASSERT_GE(examples.size(), 4u);
  for (const PlantillaExemple& ex : examples) {
    SCOPED_TRACE(ex.file);
    const std::string path = folder + "/" + ex.file;
    const auto on_disk = platform::read_file(path);
    ASSERT_TRUE(on_disk) << "run padix-examples data/exemples";
    EXPECT_EQ(*on_disk, *plantilla_a_bytes(ex.t)) << "written by another writer or out of date";

    FileContext files{model, fp.platform, dir.str()};
    ASSERT_TRUE(FitxerLlegeix(files, path));
    EXPECT_TRUE(fp.dialogs.boxes.empty());
    EXPECT_EQ(e.tpl().areas.size(), ex.t.areas.size());
    EXPECT_TRUE(e.tpl().startProgram.empty()) << "keys go to the window the user has open";
    for (int k = 1; k <= e.tpl().areaCount(); ++k) {
      const std::string text = e.tpl().area(k).text;
      const std::string before = typed();
      // Run as a press on its own page.
      const i16 page = e.tpl().area(k).page;
      e.tpl().currentPage = page;
      run(text);
      EXPECT_TRUE(fp.dialogs.boxes.empty()) << text;
      const bool changes_page = text.find("{|Pagina") != std::string::npos;
      const bool only_keys = text.front() == '{' && text.back() == '}' && !changes_page &&
                             text.find("{|Llegir") == std::string::npos;
      if (changes_page) {
        EXPECT_NE(e.tpl().currentPage, page) << text;
      } else if (!only_keys) {
        EXPECT_NE(typed(), before) << text << " typed nothing";
      }
    }
  }
}

}  // namespace
}  // namespace padix::testing_support
