// The main menu's Send File To Querysmith: the file that the current report
// window's selected text names goes to the query tool with the window's
// connection and its script database (or none).
#pragma once

class CCommandTable;
class CMainApp;

// Gives the table's command its handler; `app` must outlive the table's use.
void InstallSendFileCommand(CCommandTable& table, CMainApp& app);
// The command itself; 1 when the query tool was started.
int RunSendFileToQueryTool(CMainApp& app);
