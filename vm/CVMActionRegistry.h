#pragma once

#include "vm/CVMActionInfo.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QVariant>

#include <vector>

struct CParaDataInfo;

// The action groups in the order of the records' group field.
enum VMActionGroup {
    ActionGroupVM = 0,
    ActionGroupAxisMotion,
    ActionGroupZFollower,
    ActionGroupAutoFocus,
    ActionGroupExtendCard,
    ActionGroupLaser,
    ActionGroupGas,
    ActionGroupDI,
    ActionGroupDO,
    ActionGroupDA,
    ActionGroupChuck,
    ActionGroupHolder,
    ActionGroupLogic,
    ActionGroupAuxiliaryFunction,
    ActionGroupCount
};

// The translated group names, indexed by VMActionGroup.
QStringList VMActionGroupNames();

// A stored action parameter: the catalogue GUID and the value as text.
using StoredActionValue = QPair<QString, QString>;

// The argument list of a stored action, in the stored order: each value read
// by its catalogue type ("Manual" entries: integers and option indexes as a
// base-10 int, doubles as a double, bools true for "1"); a value whose GUID
// the catalogue does not know, or of another type, is left out.
std::vector<QVariant> ActionArgumentsFromStored(const QList<StoredActionValue> &p_values);
// Why a stored value is no argument of its parameter.
enum class StoredValueFault {
    None,
    NoArgument,   // the catalogue does not know the GUID, or its type takes no argument
    NotANumber,   // no plain number of the parameter's type: no sign but "-", no blanks, finite
    Not32Bits,    // an integer beyond the 32 bits an int argument holds
    OutOfRange    // outside the catalogue's minimum and maximum
};
// The argument of one stored value, read by its catalogue type as above and
// checked: a whole number within 32 bits for an integer or option, a finite
// number for a double, either inside the parameter's minimum and maximum.
// The texts come from files typed in by hand or copied between machines;
// the actions trust their arguments.
StoredValueFault StoredActionArgument(const QString &p_guid, const QString &p_text, QVariant &p_argument);
// The "Manual" catalogue entry that describes an action parameter, or null.
const CParaDataInfo *ActionParameterEntry(const QString &p_guid);

// The registered actions in registration order, and by name.  Filled once,
// before anything looks an action up, and never changed afterwards; the name
// map points into the list, whose records keep their addresses (QList holds
// records this large by pointer).
class CVMActionRegistry
{
public:
    void Add(const CVMActionInfo &p_info);
    // Null for a name not registered (names are compared case-sensitively).
    const CVMActionInfo *Find(const QString &p_name) const { return m_byName.value(p_name, nullptr); }
    // Null outside 0 to Count() - 1.
    const CVMActionInfo *At(int p_index) const;
    int Count() const { return m_actions.size(); }

private:
    QList<CVMActionInfo> m_actions;
    QMap<QString, const CVMActionInfo *> m_byName;
};
