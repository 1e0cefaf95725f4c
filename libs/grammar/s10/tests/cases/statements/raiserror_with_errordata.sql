-- options: part=first-statement
raiserror 99 'msg' with errordata a = 1