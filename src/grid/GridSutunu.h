#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

// Colours are kept as 32-bit colour values (0x00BBGGRR, or a system colour 0xFF0000nn), because
// that is what layout files store and what the window designs name.
using TRenk = qint32;

namespace Renk {
inline constexpr TRenk clBlack = 0x000000;
inline constexpr TRenk clRed = 0x0000FF;
inline constexpr TRenk clWhite = 0xFFFFFF;
inline constexpr TRenk clWindow = qint32(0xFF000005);
inline constexpr TRenk clWindowText = qint32(0xFF000008);
inline constexpr TRenk clHighlight = qint32(0xFF00000D);
inline constexpr TRenk clHighlightText = qint32(0xFF00000E);
inline constexpr TRenk clBtnFace = qint32(0xFF00000F);
} // namespace Renk

// One column of a grid, in display order within its grid.
struct TGridSutunu {
    QString FieldName;
    QString TitleCaption;
    QFont TitleFont;
    TRenk TitleFontColor = Renk::clWindowText;
    TRenk TitleColor = Renk::clBtnFace;
    int Width = 64;
    bool Visible = true;
    TRenk Color = Renk::clWindow;
    QFont Font;
    TRenk FontColor = Renk::clWindowText;
    bool ReadOnly = false;
    int ButtonStyle = 0; // 0 automatic, 1 ellipsis button, 2 none
    QStringList PickList;
    int DropDownRows = 7;
    Qt::Alignment Alignment = Qt::AlignLeft | Qt::AlignVCenter;

    friend bool operator==(const TGridSutunu&, const TGridSutunu&) = default;
};

// A grid's columns and its number of frozen (non-scrolling) columns: what layout files save and the customizing
// dialog edits.
struct TGridSutunlari {
    QList<TGridSutunu> Sutunlar;
    int FixedCols = 0;

    int Bul(const QString& alanAdi) const; // first column bound to that field (exact), or -1
    void Tasi(int kaynak, int hedef);      // moves a column to another position

    friend bool operator==(const TGridSutunlari&, const TGridSutunlari&) = default;
};
