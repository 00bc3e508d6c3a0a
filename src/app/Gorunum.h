#pragma once

class QApplication;

// The program's one fixed look, applied once at start: the Fusion style with a fixed palette and style sheet,
// and the design font (Yazilar::TasarimYazisi) mapped to a font that exists here.
void GorunumUygula(QApplication& uygulama);
