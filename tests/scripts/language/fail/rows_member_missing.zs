# fails with: points.json: has no member "set.nothing"
for-each r in ../data/points.json set.nothing
end
