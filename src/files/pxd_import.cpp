// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#include "files/pxd_import.h"

#include <array>

#include "common/failure.h"

namespace padix {

namespace {

constexpr int kTableSize = 257;

struct Table {
  std::array<std::string, kTableSize> character;
  std::array<std::string, kTableSize> extended;
};

Table build() {
  Table t;
  auto& ch = t.character;
  for (int i = 1; i <= 26; ++i) ch[i] = std::string("^") + static_cast<char>('A' + i - 1);
  ch[5] = "^";
  ch[27] = "^[";
  ch[29] = "^]}";
  ch[30] = "^6}";
  ch[31] = "^-";
  ch[32] = " ";
  for (int i = 43; i <= 122; ++i) ch[i] = std::string(1, static_cast<char>(i));
  ch[124] = "|";
  ch[125] = "}";
  ch[127] = "^{BK}";
  const char* high[] = {"Ç", "ü", "é", "â", "ä", "à", "Ï", "ç", "ê", "ë", "è", "ï",       // 128..139
                        "î", "ì", "À", "Á", "É", "È", "Í", "ô", "ö", "ò", "û", "ù",       // 140..151
                        "Ò", "Ó", "Ü", "Ú",                                                // 152..155
                        "ú", "L·l", "Pt.", "l·l", "á", "í", "ó", "ú", "ñ", "Ñ", "ª", "º",  // 156..167
                        "¿"};                                                              // 168
  for (int i = 0; i < static_cast<int>(std::size(high)); ++i) ch[128 + i] = high[i];
  ch[173] = "¡";

  auto& ex = t.extended;
  ex[3] = "%L";
  ex[9] = "{TAB}";
  ex[10] = "^{ENTER}";
  ex[13] = "{ENTER}";
  ex[14] = "{BS}";
  ex[15] = "+{TAB}";
  const char* row1 = "QWERTYUIOP";
  for (int i = 0; i < 10; ++i) ex[16 + i] = std::string("%") + row1[i];
  ex[27] = "{ESC}";
  const char* row2 = "ASDFGHJK";
  for (int i = 0; i < 8; ++i) ex[30 + i] = std::string("%") + row2[i];
  ex[38] = "-";
  ex[43] = "-";
  const char* row3 = "ZXCVBNM";
  for (int i = 0; i < 7; ++i) ex[44 + i] = std::string("%") + row3[i];
  for (int i = 51; i <= 58; ++i) ex[i] = "-";
  for (int i = 0; i < 10; ++i) {
    const std::string f = "{F" + std::to_string(i + 1) + "}";
    ex[59 + i] = f;
    ex[84 + i] = "+" + f;
    ex[94 + i] = "^" + f;
    ex[104 + i] = "%" + f;
  }
  ex[69] = "-";
  ex[70] = "-";
  ex[71] = "{HOME}";
  ex[72] = "{UP}";
  ex[73] = "{PGDN}";
  ex[75] = "{RIGHT}";
  ex[76] = "-";
  ex[77] = "{LEFT}";
  ex[78] = "-";
  ex[79] = "{END}";
  ex[80] = "{DOWN}";
  ex[81] = "{PGUP}";
  ex[82] = "{INS}";
  ex[83] = "{DEL}";
  const char* ctrl[] = {"^{PRTSCR}", "^{RIGHT}", "^{LEFT}", "^{FI}", "^{PGUP}", "^{INICI}"};
  for (int i = 0; i < 6; ++i) ex[114 + i] = ctrl[i];
  const char* alt_digits[] = {"%1", "%2", "%3", "%4", "%5", "%6",
                              "%7", "%8", "%9", "%0", "%-", "%="};
  for (int i = 0; i < 12; ++i) ex[120 + i] = alt_digits[i];
  ex[132] = "^{PGDN}";
  const char* fkeys[] = {"{F11}", "{F12}", "{F11}", "+{F12}", "^{F11}", "^{F12}", "%{F11}"};
  for (int i = 0; i < 7; ++i) ex[133 + i] = fkeys[i];
  for (int i = 141; i <= 168; ++i) ex[i] = "-";
  ex[173] = "-";
  return t;
}

const Table& table() {
  static const Table t = build();
  return t;
}

const std::string& empty_text() {
  static const std::string e;
  return e;
}

const std::string kPageMarker = "{|Pagina ";

}  // namespace

void omple_taula_dos() { (void)table(); }

const std::string& taula_dos_caracter(int i) {
  return i >= 0 && i < kTableSize ? table().character[static_cast<std::size_t>(i)] : empty_text();
}

const std::string& taula_dos_estesa(int i) {
  return i >= 0 && i < kTableSize ? table().extended[static_cast<std::size_t>(i)] : empty_text();
}

std::string tecla_dos(std::uint8_t c, std::uint8_t s) {
  if (s == 28) return taula_dos_estesa(c);
  if (s == 224 && c == 13) return taula_dos_estesa(13);
  if (s == 14 && c == 8) return taula_dos_estesa(14);
  if (s == 14 && c == 127) return taula_dos_caracter(127);
  if (s == 15 && c == 9) return taula_dos_estesa(9);
  if (s == 1 && c == 27) return taula_dos_estesa(27);
  if (s == 1 && c == 124) return kPageMarker;
  if (c == 0) return s < 140 ? taula_dos_estesa(s) : empty_text();
  if (c == 224) return taula_dos_estesa(s);
  return taula_dos_caracter(c);
}

ReadOutcome importa_pxd(TemplateModel& m, std::string_view bytes) {
  ReadOutcome out;
  auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  const std::size_t whole = bytes.size() / kPxdRecord;

  // Every header is checked first: a page count with no room on the 144 positions would
  // scatter the cells, so nothing is imported.
  for (std::size_t r = 0; r < whole; ++r) {
    const std::size_t at = r * kPxdRecord;
    if (byte(at) == 0xFF && (byte(at + 3) == 0 || byte(at + 3) > kPxdPositions)) {
      out.status = ReadOutcome::Status::bad_pages;
      out.value = byte(at + 3);
      return out;
    }
  }

  try {
    int k = 0;
    for (std::size_t r = 0; r < whole; ++r) {
      const std::size_t at = r * kPxdRecord;
      if (byte(at) == 0xFF) {
        m.t.pageCount = byte(at + 3);
        continue;
      }
      ++k;
      AreaRecord a;
      a.x0 = byte(at);
      a.y0 = byte(at + 1);
      a.x1 = byte(at + 2);
      a.y1 = byte(at + 3);
      const int block = kPxdPositions / m.t.pageCount;
      a.page = to_i16((k - 1) / block + 1);
      for (int j = 1; j <= 17; ++j) {
        const std::size_t code = at + 2 * static_cast<std::size_t>(j) + 2;
        const std::string key = tecla_dos(byte(code), byte(code + 1));
        if (key == kPageMarker) {
          a.text += key;
          ++j;
          if (j <= 17) {
            const std::size_t next = at + 2 * static_cast<std::size_t>(j) + 2;
            a.text += tecla_dos(byte(next), byte(next + 1));
          }
          a.text += "}";
        } else {
          a.text += key;
        }
      }
      if (a.x0 != 0 || a.y0 != 0 || a.x1 != 0 || a.y1 != 0) {
        a.clamp_corners();
        m.afegeix_area(a);
      }
    }
    if (bytes.size() % kPxdRecord != 0) throw Failure(kInputPastEnd);
  } catch (const Failure& f) {
    out.status = ReadOutcome::Status::failed;
    out.error = f.code();
  }
  return out;
}

}  // namespace padix
