// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
// The teacher's manual against the program: what it lists and quotes is what the program
// accepts and shows, in both languages.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "actions/commands/command_interpreter.h"
#include "actions/execute_text.h"
#include "actions/key_sequence.h"
#include "common/failure.h"
#include "common/text.h"
#include "files/file_texts.h"
#include "i18n/failure_texts.h"
#include "i18n/messages.h"
#include "unit/actions/engine_fixture.h"

namespace padix {
namespace {

namespace fs = std::filesystem;
using Rows = std::vector<std::vector<std::string>>;

const fs::path kManual = fs::path(PADIX_SOURCE_DIR) / "docs" / "manual";

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Text of an HTML fragment: tags dropped, the entities the manual uses decoded.
std::string text_of(std::string html) {
  html = std::regex_replace(html, std::regex("<[^>]*>"), "");
  for (const auto& [entity, c] : {std::pair{"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}}) {
    for (std::size_t at; (at = html.find(entity)) != std::string::npos;)
      html.replace(at, std::string(entity).size(), c);
  }
  return trim(std::regex_replace(html, std::regex("\\s+"), " "));
}

// The body rows (cells as text) of the table with this id.
Rows table(const std::string& html, const std::string& id) {
  const std::size_t start = html.find("<table id=\"" + id + "\"");
  EXPECT_NE(start, std::string::npos) << "no table " << id;
  if (start == std::string::npos) return {};
  const std::string t = html.substr(start, html.find("</table>", start) - start);
  Rows rows;
  const std::regex row("<tr>([\\s\\S]*?)</tr>"), cell("<td>([\\s\\S]*?)</td>");
  for (auto r = std::sregex_iterator(t.begin(), t.end(), row); r != std::sregex_iterator(); ++r) {
    const std::string inner = (*r)[1];
    std::vector<std::string> cells;
    for (auto c = std::sregex_iterator(inner.begin(), inner.end(), cell); c != std::sregex_iterator(); ++c)
      cells.push_back(text_of((*c)[1]));
    if (!cells.empty()) rows.push_back(cells);
  }
  return rows;
}


class ManualClaims : public testing_support::EngineTest {};

TEST_F(ManualClaims, EveryCommandIsListedWithAnExampleTheInterpreterKnows) {
  std::vector<std::string> known = paraules_ordre();
  known.push_back("SIM");
  for (const char* page : {"ordres.html", "es/ordenes.html"}) {
    SCOPED_TRACE(page);
    std::set<std::string> listed;
    for (const auto& r : table(read(kManual / page), "ordres")) {
      ASSERT_EQ(r.size(), 4u);
      for (const std::string& word : {r[0], r[1]}) {
        if (word.empty()) continue;
        EXPECT_NE(std::find(known.begin(), known.end(), word), known.end()) << word;
        listed.insert(word);
      }
      // The example uses the row's command, under one of its names.
      const std::string example = r[3].substr(0, r[3].find(','));
      ASSERT_TRUE(example.starts_with("{|")) << example;
      const std::string keyword = upper(example.substr(2, example.find_first_of(" }") - 2));
      EXPECT_TRUE(keyword == r[0] || keyword == r[1]) << example;
    }
    for (const std::string& k : known) EXPECT_TRUE(listed.count(k)) << k << " is not in the manual";
  }
}

TEST_F(ManualClaims, FailureCodesAreThoseOfTheProgram) {
  std::set<std::string> codes;
  const std::string header = read(fs::path(PADIX_SOURCE_DIR) / "src" / "common" / "failure.h");
  const std::regex constant("inline constexpr int \\w+ = (\\d+);");
  for (auto m = std::sregex_iterator(header.begin(), header.end(), constant); m != std::sregex_iterator(); ++m)
    codes.insert((*m)[1]);
  ASSERT_GE(codes.size(), 9u);
  for (const char* page : {"errors.html", "es/errores.html"}) {
    std::set<std::string> listed;
    for (const auto& r : table(read(kManual / page), "codis")) listed.insert(r.at(0));
    EXPECT_EQ(listed, codes) << page;
  }
}

TEST_F(ManualClaims, KeyNamesListedAreReadByTheKeySender) {
  for (const char* page : {"sequencies.html", "es/secuencias.html"}) {
    const std::string html = read(kManual / page);
    const std::size_t at = html.find("<table class=\"keys\">");
    ASSERT_NE(at, std::string::npos) << page;
    const std::string keys = html.substr(at, html.find("</table>", at) - at);
    const std::regex name("<code>(\\{[A-Z0-9]+\\})</code>");
    int n = 0;
    for (auto m = std::sregex_iterator(keys.begin(), keys.end(), name); m != std::sregex_iterator(); ++m, ++n)
      EXPECT_NO_THROW(parse_key_sequence((*m)[1].str())) << (*m)[1];
    EXPECT_GE(n, 20) << page;
    // The names the manual warns about are indeed refused.
    for (const char* bad : {"{FI}", "{FIN}", "{INICI}"}) EXPECT_THROW(parse_key_sequence(bad), Failure);
  }
}

TEST_F(ManualClaims, DefaultsOfPadixIniAreThoseInstalled) {
  std::map<std::string, std::string> installed;
  std::istringstream ini(read(fs::path(PADIX_SOURCE_DIR) / "data" / "PADIX.INI"));
  for (std::string line; std::getline(ini, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto eq = line.find('=');
    if (eq != std::string::npos) installed[upper(trim(line.substr(0, eq)))] = trim(line.substr(eq + 1));
  }
  for (const char* page : {"configuracio.html", "es/configuracion.html"}) {
    const Rows rows = table(read(kManual / page), "padix-ini");
    ASSERT_EQ(rows.size(), 8u) << page;
    for (const auto& r : rows) {
      if (upper(r.at(0)) == "IDIOMA") {
        // The installation names no language: the desktop's is taken.
        EXPECT_EQ(installed.count("IDIOMA"), 0u);
        EXPECT_NE(r.at(2).find("es_*"), std::string::npos) << page;
        continue;
      }
      EXPECT_EQ(r.at(2), installed[upper(r.at(0))]) << page << " " << r.at(0);
    }
  }
}

TEST_F(ManualClaims, MessagesQuotedAreWhatTheProgramShows) {
  launch("Editor");
  fp.processes.fail = true;
  const struct {
    bool spanish;
    const char* page;
  } pages[] = {{false, "errors.html"}, {true, "es/errores.html"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.page);
    set_language(p.spanish ? kLanguageSpanish : kLanguageCatalan);
    const std::string html = text_of(read(kManual / p.page));
    fp.dialogs.boxes.clear();
    executa_text(e, "{|Executa mousepad}{|Pagina dos}");
    ASSERT_EQ(fp.dialogs.boxes.size(), 2u);
    for (const auto& box : fp.dialogs.boxes) EXPECT_NE(html.find(box.text), std::string::npos) << box.text;
    for (int n : {108, 113}) EXPECT_NE(html.find(trim(missatge(n))), std::string::npos) << n;
    // Long messages are quoted by their start.
    for (int n : {14, 15}) EXPECT_NE(html.find(utf8_left(missatge(n), 24)), std::string::npos) << n;
    const std::string not_template = text_no_es_plantilla("X", true);
    EXPECT_NE(html.find(not_template.substr(0, not_template.find("X"))), std::string::npos);
    EXPECT_NE(html.find(not_template.substr(not_template.find("X") + 1, 30)), std::string::npos);
  }
  set_language(kLanguageCatalan);
}

TEST(ManualStructure, EveryChapterHasBothLanguagesAndEveryLinkArrives) {
  std::size_t pages = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kManual)) {
    if (entry.path().extension() != ".html") continue;
    ++pages;
    const std::string html = read(entry.path());
    const std::regex link("(?:href|src)=\"([^\"#:]+)(#([^\"]+))?\"");
    for (auto m = std::sregex_iterator(html.begin(), html.end(), link); m != std::sregex_iterator(); ++m) {
      const fs::path target = entry.path().parent_path() / (*m)[1].str();
      EXPECT_TRUE(fs::exists(target)) << entry.path() << " -> " << (*m)[1];
      // The manual is installed on its own: nothing it shows may lie outside its folder.
      const std::string inside = fs::weakly_canonical(target).string();
      EXPECT_TRUE(inside.starts_with(fs::weakly_canonical(kManual).string() + "/"))
          << entry.path() << " -> " << (*m)[1] << " is outside the manual";
      if ((*m)[3].matched && fs::exists(target)) {
        EXPECT_NE(read(target).find("id=\"" + (*m)[3].str() + "\""), std::string::npos)
            << entry.path() << " -> " << (*m)[0];
      }
    }
  }
  EXPECT_GE(pages, 24u);
  // Help opens these two by name, in both languages.
  for (const char* page : {"index.html", "sequencies.html", "es/index.html", "es/secuencias.html"})
    EXPECT_TRUE(fs::exists(kManual / page)) << page;
}

}  // namespace
}  // namespace padix
