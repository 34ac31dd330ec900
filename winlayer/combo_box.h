// The ComboBox control: a closed drop-down list of rows with one selected
// row shown in its box. Rows are kept in order given, or by text without
// regard to case with CBS_SORT. The parent hears CBN_SELCHANGE when the
// user picks a row (SelectComboRow), not when code sets the selection.
// Indexes out of range answer CB_ERR.
#pragma once

#include "winlayer/win_types.h"

#include <string>

inline constexpr const char* WC_COMBOBOXA = "ComboBox";
inline constexpr const char* WC_COMBOBOX = WC_COMBOBOXA;

inline constexpr UINT CB_ADDSTRING = 0x0143;
inline constexpr UINT CB_DELETESTRING = 0x0144;
inline constexpr UINT CB_GETCOUNT = 0x0146;
inline constexpr UINT CB_GETCURSEL = 0x0147;
inline constexpr UINT CB_GETLBTEXT = 0x0148;
inline constexpr UINT CB_GETLBTEXTLEN = 0x0149;
inline constexpr UINT CB_INSERTSTRING = 0x014A;
inline constexpr UINT CB_RESETCONTENT = 0x014B;
inline constexpr UINT CB_SETCURSEL = 0x014E;
inline constexpr UINT CB_GETITEMDATA = 0x0150;
inline constexpr UINT CB_SETITEMDATA = 0x0151;
inline constexpr UINT CB_FINDSTRINGEXACT = 0x0158;
inline constexpr LRESULT CB_OKAY = 0;
inline constexpr LRESULT CB_ERR = -1;

inline constexpr WORD CBN_SELCHANGE = 1;

// The user drops the list and picks the row: it becomes the selection and
// the parent hears CBN_SELCHANGE. FALSE for a row out of range, or a
// window that is no combo box.
BOOL SelectComboRow(HWND combo, int row);
// The row's text, or "" when there is no such row.
std::string ComboRowText(HWND combo, int row);
