-- options: jump=condition
NOT a = 1 AND b = 2 OR c = 3 AND d = 4
