// The overview of a series read through the record set: every stocktaking once, its figures
// computed by the sheet's rules (sheet/overview.h). Nothing is ever written.
#pragma once

#include "sheet/overview.h"

class CDaoRecordset;

// Reads every stocktaking once, in Id order: the totals of each, the product of pProduct in
// each (none when null), and the best sellers and till differences of stocktaking
// nDisplayedId. Leaves the set closed.
COverview ReadOverview(CDaoRecordset& set, int nDisplayedId, const CSheetRow* pProduct);
