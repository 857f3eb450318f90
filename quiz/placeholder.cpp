namespace quiz {}
