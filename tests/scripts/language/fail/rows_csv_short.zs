# fails with: short.csv:3: 2 fields, but the first line names 3
for-each r in ../data/short.csv
end
