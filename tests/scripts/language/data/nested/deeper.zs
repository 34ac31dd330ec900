let depth two
create Box boxFromInclude 1 2 3
