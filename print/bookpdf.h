#pragma once

#include "core/convert.h"

#include <QString>

struct MainState;

// The book as a PDF file, every page exactly as the print command prints it with the settings in
// s.com: the ruled A4 table, or the texts of the GB607 form on a page of the form's size. The file
// is written whole or not at all; a failure has been told through s.prompter.
bool WriteBookPdf(MainState& s, const QString& target);

// `--convert-to pdf [--paper A4|GB607]`: the paper of the settings unless one is named.
ConvertFormat pdfConvertFormat();
