// Builds the controls of a dialog template (src/res) on a widget: one widget per control at
// its template position, converted from dialog units with the base units of the dialog font.
// CDialog builds its dialogs with it and the main view its form 101. Every control gets the
// object name "ctl<id>"; controls without an id are named "static<n>" in template order.
#pragma once

#include <QFont>
#include <QHash>
#include <QRect>
#include <QSize>

class QWidget;

namespace Res {
struct DialogTemplate;
}

// The font that stands in for a template's font ("MS Sans Serif" / "MS Shell Dlg" 8 pt): the
// system's sans serif face at the template's size.
QFont DialogFont(const char* face, int nPointSize);
// Horizontal and vertical base units of a font: its average character width and its height.
QSize DialogBaseUnits(const QFont& font);
// Dialog units to pixels (x * baseX / 4, y * baseY / 8), as the platform rounds them.
QRect MapDialogRect(const QSize& baseUnits, const QRect& rectDlu);
QSize MapDialogSize(const QSize& baseUnits, int cx, int cy);

// Registers the program's resources (icons): they live in a static library, so someone
// must reference them. Safe to call often.
void EnsureResources();

// Creates every control of template nTemplateId as a child of pParent (whose font becomes the
// template's font) and fills controls with id -> widget for controls that have an id. Returns
// the dialog's size in pixels, or an invalid size when there is no such template.
QSize BuildDialogControls(QWidget* pParent, int nTemplateId, QHash<int, QWidget*>& controls);
