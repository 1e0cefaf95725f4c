// The modal dialogs of Build Delta Scripts, for the delta command. They are
// defined by the manager's Qt library (gantry_manager_ui) and centred on the
// main window; boxes go through the prompt service.
#pragma once

class CServerConnection;
struct ComparisonDatabaseForm;
struct DeltaScriptForm;

// "Comparison Database": the connection's databases, the one named like the
// form's stored database selected. True after OK: the connection is then in
// the chosen database and `form.database` names it. An unusable database
// keeps the dialog open; Cancel changes neither the form nor the connection.
bool RunComparisonDatabaseDialog(CServerConnection& connection, ComparisonDatabaseForm& form);

// "Delta Script Generation", whose "Advanced..." opens "Advanced Delta
// Options". True after "Start !" with every value in `form` (two files of
// one name are refused first); Cancel leaves `form` as it was.
bool RunDeltaScriptDialog(DeltaScriptForm& form);
