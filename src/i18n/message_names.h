// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright 2026 The Padix authors
#pragma once
// Names of the numbered messages. The numbers stay as the values: the manual and the failure
// reports name messages by number, and the media picker's kinds are message numbers.

namespace padix {

enum class Msg : int {
  PasteDrawing = 0,              // "Enganxar Dibuix": the picture picker's title
  ReadError = 3,                 // "Error en llegir el fitxer " + name and code
  ChooseProgram = 11,            // first line of the program list
  OtherPrograms = 12,            // last line of the program list
  ChooseMacro = 13,              // first line of the macro list
  FileTooNew = 14,               // a template from a newer Padix
  FileNotFound = 15,             // "Padix no troba el fitxer " + name
  OptionUnavailable = 21,
  PictureFiles = 39,             // the media picker's kinds, 39 to 44
  SoundFiles = 40,
  TiquetExercises = 41,
  Animations = 42,
  ScreenSavers = 43,
  AllFiles = 44,
  MarcamNotStarted = 72,
  MarcamNotCalibrated = 73,
  AskCalibrationDone = 74,
  WrongFormat = 102,
  AskDeletePage = 107,
  AlreadyRunning = 108,
  AskSaveChanges = 109,
  PictureNotOpened = 110,
  HoldCornerZeta = 111,          // the touch tablet's delay search
  TabletCalibrated = 112,
  TabletNotFound = 113,
  TabletCalibrationTrouble = 114,
  HoldCornerNova = 115,          // the same words, for the serial tablet's corner calibration
};

constexpr int number_of(Msg m) { return static_cast<int>(m); }

}  // namespace padix
